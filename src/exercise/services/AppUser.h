/*
 * Plain records for a user of the host, with the sign-in data and the companion nested as optional
 * parts. Each inherits its id from one base. The user's accessors read through to the nested parts
 * and give an empty string or 0 when a part is absent.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <optional>

namespace oru::exercise {

/// The base of the host's records.
struct AppValueObjectbase {
    // The default of 0 is what AppUser::isTransient() tests for.
    int id = 0;
};

/// How a user of the host signs in.
struct AppCredentials : AppValueObjectbase {
    static constexpr auto transformName = "Credentials";

    QString passportId, email;
};

/// An avatar's fighting strength.
struct AppAvatarFightProp : AppValueObjectbase {
    static constexpr auto transformName = "AvatarFightProp";

    // The braces start each number at 0; without them a default-made record would hold
    // indeterminate values.
    int hp{}, maxHp{}, level{}, totalEx{}, ex{}, maxEx{}, water{}, fire{}, wind{}, earth{};
    // Takes any kind of JSON value, and is null until set.
    QJsonValue drugsSkill;
};

/// A user's companion.
struct AppAvatar : AppValueObjectbase {
    static constexpr auto transformName = "Avatar";

    int happiness{}, health{}, coupon{}, experience{}, gold{}, level{}, type{}, bodyColor{}, mainColor{};
    int intelligence{}, intelligenceGap{}, intelligenceTotal{};
    int glassesId{}, glovesId{}, hatId{}, jacketId{}, lefthandId{}, righthandId{};
    int neckerchiefId{}, necklaceId{}, pantsId{}, shirtId{}, shoesId{};
    QJsonObject colorSchema;
    QString name, statusArea, guiderStep;
    // Absent is not the same as a strength whose numbers are all 0.
    std::optional<AppAvatarFightProp> fightProp;
};

/// A user of the host.
struct AppUser : AppValueObjectbase {
    static constexpr auto transformName = "User";

    // The name is the avatar's; chineseName and englishName are not consulted.
    QString displayName() const { return avatar ? avatar->name : QString(); }
    // Reads the avatar's gold, not the account field below.
    int money() const { return avatar ? avatar->gold : 0; }
    QString passportId() const { return credentials ? credentials->passportId : QString(); }
    bool isTransient() const { return id == 0; }
    // Compares ids alone, so two users that both still have id 0 count as equal, whatever else
    // they hold.
    bool isEqual(const AppUser& other) const { return id == other.id; }

    std::optional<AppCredentials> credentials;
    std::optional<AppAvatar> avatar;
    std::optional<QDateTime> birthDate, joinDate, lastLoginDate;
    QString chineseName, englishName, gender, securityAnswers, invitationCodeGroup, invitedByCode;
    QString phoneNumber, mobileNumber, parentPhone;
    int account{}, relationship{};
    // Unlike the strings above, this can tell a status that is absent from one that is empty.
    std::optional<QString> status;
};

}
