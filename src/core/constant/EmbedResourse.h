#pragma once

#include "runtime/display/Clip.h"

namespace oru::core {

/// What is built into the program, so that it can be shown before any skin is loaded. Each call makes a new node.
class EmbedResourse {
public:
    /// The splash page.
    static std::shared_ptr<Clip> initPage() { return create("initPage"); }
    static std::shared_ptr<Clip> background() { return create("background"); }
    static std::shared_ptr<Clip> logo() { return create("logo"); }
    /// The box that says start-up has failed, with the text field "file".
    static std::shared_ptr<Clip> loadFailureBox() { return create("loadFailureBox"); }

private:
    static std::shared_ptr<Clip> create(const QString& symbol);
};

}
