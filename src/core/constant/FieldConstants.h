#pragma once

namespace oru::core {

/// The longest texts that the forms take and the records allow.
struct FieldConstants {
    static constexpr int NAME_MAX_LEN = 5;
    static constexpr int EMAIL_MAX_LEN = 40;
    static constexpr int PHONE_MAX_LEN = 11;
    static constexpr int PASSWORD_MAX_LEN = 16;
};

}
