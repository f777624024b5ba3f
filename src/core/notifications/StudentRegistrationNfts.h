#pragma once

namespace oru::core {

/// The names of the student registration form.
struct StudentRegistrationNfts {
    static constexpr auto MEDIATOR_NAME = "StudentRegistrationMediator";
};

}
