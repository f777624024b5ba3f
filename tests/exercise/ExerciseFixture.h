#pragma once

#include "exercise/loader/SkinManager.h"
#include "runtime/display/Clip.h"
#include "support/TestApp.h"

namespace oru::test {

using namespace exercise;

/// An application folder with a small skin, a sound of 480 ms and two pictures.
struct ExerciseFixture : testing::Test, Object {
    ExerciseFixture()
    {
        app.home.write("skin.pak", TestHome::fixture("exercise.pak"));
        app.home.write("beep.mp3", TestHome::fixture("beep.mp3"));
        app.home.write("square.svg", picture(200, 200));
        app.home.write("wide.svg", picture(400, 300));
    }

    static QByteArray picture(int width, int height)
    {
        return QString(R"(<svg width="%1" height="%2"><rect width="%1" height="%2"/></svg>)")
            .arg(width)
            .arg(height)
            .toUtf8();
    }

    /// Loads the skin and puts one of its symbols on the stage.
    std::shared_ptr<Clip> show(const QString& symbol)
    {
        skins.load({SkinManager::createSkinRequestByName("skin", "skin.pak")});
        app.wait();
        auto clip = skins.getClassInstance<Clip>(symbol);
        app.stage().addChild(clip);
        return clip;
    }

    void hear(EventDispatcher& source, std::initializer_list<EventType> types)
    {
        for (const EventType type : types)
            source.addEventListener(type, {this, [this](const Event& event) { _heard << event.toString(); }});
    }

    /// The events since the last call.
    QString heard() { return std::exchange(_heard, {}).join(", "); }

    TestApp app;
    SkinManager& skins = SkinManager::getInstance();

private:
    QStringList _heard;
};

}
