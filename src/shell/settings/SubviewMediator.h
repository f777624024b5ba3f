#pragma once

#include "shell/settings/PageMediator.h"

namespace oru::shell {

/// A settings page with a back button.
class SubviewMediator : public PageMediator {
public:
    using PageMediator::PageMediator;

protected:
    void onRegister() override { onButton("back_btn", {this, &SubviewMediator::goBack}); }
};

}
