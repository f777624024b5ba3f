#pragma once

#include "app_driver/AppDriver.h"
#include "core/vo/SchoolVo.h"

namespace oru::test {

/// The whole application, with what a teacher does in its panel, forms, alerts and pick lists: all by real taps.
class ShellDriver : public AppDriver {
public:
    using AppDriver::AppDriver;

    /// The names of text controls, each with its text.
    using Form = std::vector<std::pair<QString, QString>>;

    /// The longest texts that the forms take, for screenshots.
    static constexpr auto LONGEST_NAME = "欧阳娜娜娜";
    static constexpr auto LONGEST_EMAIL = "ouyang.nana.womanhood@sunshine-edu.co.cn";
    static core::SchoolVo longestSchool();

    static Form schoolForm();
    static Form teacherForm(const QString& name = "王老师", const QString& email = "wang@example.com",
                            const QString& code = CODE);

    /// Taps, and waits until the panel or page that this moves has come to rest.
    void go(const Place& place);
    void fillForm(const Form& form);
    /// Fills the form of the panel's page and taps its finish button.
    void submit(const Form& form);
    /// Saves a screenshot named after the screen and the device, and expects every shown text to fit its field.
    void look(const QString& name);
    /// The colour that lies behind most of a shown text.
    std::optional<QColor> groundOf(const QString& text);
    /// The text of a text control or a text field.
    QString textOf(const QString& path) const;

    /// After a start on an empty database: stores the usual school and teacher.
    void completeFirstUse();
    /// Opens the settings, and then the page behind an entry of the menu if one is named.
    void openSettings(const QString& entry = {});
    bool isPanelOpen() const { return isShown("settingPanel"); }
    bool isLocked() const { return isShown("loadingMC"); }

    bool hasAlert() const { return isShown("alertmediator_mask"); }
    QString alertTitle() const { return textOf("appmediatoralert/title"); }
    QString alertText() const { return textOf("appmediatoralert/content"); }
    /// Taps OK, and returns what the alert said.
    QString confirmAlert();
    void cancelAlert() { go("appmediatoralert/cancel_btn"); }
    /// Taps the dimmed screen beside an alert or a pick list.
    void tapOutside() { go({4, 4}); }
    /// Types into the security-code box and confirms.
    void enterCode(const QString& code = CODE);

    /// The labels of the open pick list.
    QStringList choices() const;
    /// Taps the pick list's first row whose label begins so, after scrolling it into sight. No time passes afterwards.
    void pick(const QString& label);
};

}
