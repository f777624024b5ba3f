#pragma once

#include "quiz/QuizAppFacade.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Proxy.h"

namespace oru::exercise {
class IExerciseComponent;
}

namespace oru::quiz {

/// The quiz's configuration, its table of exercise types, and the size of the screen.
class AppCfgProxy final : public Proxy {
public:
    static constexpr auto NAME = QuizAppFacade::PROXY_APPCFG;

    using ExerciseFactory = std::shared_ptr<exercise::IExerciseComponent> (*)(const std::shared_ptr<Container>& view);

    /// Throws an Error when the configuration gives no design size.
    explicit AppCfgProxy(QJsonObject config);

    QString skinSize() const { return _config["skin"].toString(); }
    int skinWidth() const { return skinSize().section('x', 0, 0).toInt(); }
    int skinHeight() const { return skinSize().section('x', 1).toInt(); }
    bool isShowAnswer() const { return _config["show_answer"].toBool(); }
    /// The level at which the stand-alone quiz starts.
    int mocklevel() const { return _config["test_level"].toInt(); }

    static bool isMobileDevice();
    static QString skinPathBase();
    static QString exercisePathBase();
    /// Null for a type that does not exist.
    static ExerciseFactory getExerciseController(const QString& show_form);
    static QString getExericseSkinPath(const QString& show_form);

    /// A tablet's screen is the full screen; any other has the design size.
    void getScreenInfo(QSize fullScreen);
    int screenWidth() const { return _screen.width(); }
    int screenHeight() const { return _screen.height(); }
    double appScale() const;

private:
    const QJsonObject _config;
    QSize _screen{skinWidth(), skinHeight()};
};

}
