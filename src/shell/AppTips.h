/*
 * Keeps the Chinese wording shown to the user in string constants, apart from the code that shows
 * it; LoadingMediator takes the titles and texts of its alerts from here.
 */
#pragma once

namespace oru::shell {

/// The prompts and alert texts of the settings forms, and of a load that failed or met busy data.
struct AppTips {
    static constexpr auto PROMPT_CELLPHONE = "请输入手机号";
    static constexpr auto PROMPT_PHONE = "请输入电话号码";
    static constexpr auto PROMPT_EMAIL = "请输入电子邮箱地址";
    static constexpr auto PROMPT_NAME = "请输入姓名";
    static constexpr auto PROMPT_SCHOOL_NAME = "请输入学校名称";
    static constexpr auto PROMPT_ADDRESS = "请输入地址";
    static constexpr auto PROMPT_PASSWD = "请输入个人安全码（用于浏览测试报告详情）";
    static constexpr auto PROMPT_PASSWD_CONFIRM = "请再次输入安全码";
    static constexpr auto PROMPT_PASSWD_CHANGE = "请输入新的安全码";
    static constexpr auto PROMPT_PASSWD_CHANGE_CONFIRM = "请再次输入新的安全码";
    static constexpr auto ALERT_PASSWD_INPUT_DIFF = "两次输入的安全码不一致";
    static constexpr auto ALERT_DELETE_LAST_TEACHER_ONLY = "不能删除全部老师（课程顾问）";
    // Stands between two names, hence the space at each end: the first is the deleted teacher, the
    // second the one who receives the old test reports.
    static constexpr auto ALERT_DELETE_TEACHER_CONFIRM = " 被删除后，其所有的历史测试报告将转给 ";
    static constexpr auto TITLE_DATA_TRANSFORM = "选择历史测试报告转移对象";
    static constexpr auto TITLE_LOAD_FAILED = "加载失败";
    static constexpr auto ALERT_LOAD_FAILED = "未能加载相关数据和素材";
    static constexpr auto ALERT_CONFIG_WRONG_KIND = "配置文件中这一项的值类型不对";
    static constexpr auto TITLE_DATA_BUSY = "数据正在使用中";
    static constexpr auto ALERT_DATA_BUSY = "数据正被另一个程序使用，请稍后再试";
    // Promises that work goes on by itself once the data file is released, whereas ALERT_DATA_BUSY
    // asks the user to try again later.
    static constexpr auto ALERT_DATA_WAITING = "正在等待另一个程序放开数据文件，放开后自动继续";
    static constexpr auto TITLE_DATA_NOT_WRITABLE = "无法保存数据";
    static constexpr auto ALERT_DATA_NOT_WRITABLE = "这个文件或文件夹不能写入，测试结果无法保存";
};

}
