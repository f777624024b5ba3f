#pragma once

#include "runtime/device/Host.h"

namespace oru::inline runtime {

class Stage;
class Window;

/// The real device, as Qt sees it, with the application's one window.
class QtHost final : public Host {
public:
    /// Runs the application. `populate` puts the root on the stage before the window shows.
    static int run(int argc, char** argv, const QString& title, const std::function<void(Stage&)>& populate);

    QtHost();
    ~QtHost() override;

    DeviceFacts facts() const override;
    Folders folders() const override;
    void showToast(const QString& text, std::chrono::seconds duration) override;
    void setKeepAwake(bool awake) override;
    void quit() override;
    std::shared_ptr<PositionRequest> requestPosition(Millis updateInterval) override;
    NativeExtension* findExtension(const QString& className) override;
    std::unique_ptr<Voice> startVoice(const QString& name, const Pcm& pcm) override;

protected:
    bool runsOneCopy() const override;
    void comeToFront() override;
    void sayWhyItEnds(const QString& text) override;

private:
    void browse(const QUrl& url) override;

    std::unique_ptr<Window> _window;
};

}
