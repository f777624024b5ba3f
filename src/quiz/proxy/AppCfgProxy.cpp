/*
 * Answers what depends on the configuration, the device or the kind of exercise. One table links
 * each "show_form" to its skin file and factory, and both lookups go through findType(). The
 * screen size is kept here and, together with the skin size, gives the scale that ExerciseMediator
 * uses for its layout.
 */
#include "quiz/proxy/AppCfgProxy.h"

#include "exercise_types/letter_rearranging/LetterRearrangeController.h"
#include "exercise_types/multiple_choice/MultipleChoiceController.h"
#include "exercise_types/picture_matching/PicMatchingController.h"
#include "exercise_types/sentence_reordering/SentenceReorderingComponent.h"
#include "exercise_types/word_matching/MatchingController.h"
#include "quiz/consts/ConfigConstants.h"
#include "quiz/consts/ExerciseType.h"
#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

using namespace exercise_types;

constexpr Logger logger("AppCfgProxy");

// Gives the exercise classes one common function signature, so that their factories fit into a
// constexpr table.
template <class Exercise>
std::shared_ptr<exercise::IExerciseComponent> make(const std::shared_ptr<Container>& view)
{
    return std::make_shared<Exercise>(view);
}

struct TypeRow {
    const char* showForm;
    const char* skinFile;
    AppCfgProxy::ExerciseFactory create;
};

// A new kind of exercise needs a row here; without one, InitQuizPreloadCmd refuses each pack that
// contains it.
constexpr TypeRow EXERCISE_TYPES[] = {
    {ExerciseType::APPNAME_MULTIPLE_CHOICE, ExerciseType::SKIN_NAME_MULTIPLE_CHOICE, make<MultipleChoiceController>},
    {ExerciseType::APPNAME_MATCHING, ExerciseType::SKIN_NAME_MATCHING, make<MatchingController>},
    {ExerciseType::APPNAME_PIC_MATCHING, ExerciseType::SKIN_NAME_PIC_MATCHING, make<PicMatchingController>},
    {ExerciseType::APPNAME_SENTENCE_REORDERING, ExerciseType::SKIN_NAME_SENTENCE_REORDERING,
     make<SentenceReorderingComponent>},
    {ExerciseType::APPNAME_LETTER_REORDERING, ExerciseType::SKIN_NAME_LETTER_REORDERING,
     make<LetterRearrangeController>},
};

// Returns null for a form that is not in the table, and both callers handle that.
const TypeRow* findType(const QString& showForm)
{
    const auto found =
        std::ranges::find_if(EXERCISE_TYPES, [&](const TypeRow& row) { return showForm == row.showForm; });
    return found == std::end(EXERCISE_TYPES) ? nullptr : found;
}

}

AppCfgProxy::AppCfgProxy(QJsonObject config) : Proxy(NAME), _config(std::move(config))
{
    // QSize counts as empty when either side is zero or less, so "0x768" is refused as well.
    if (_screen.isEmpty())
        throw Error(ConfigConstants::CONFIG_FILE + ": \"skin\" is not a size like \"1024x768\"");
}

bool AppCfgProxy::isMobileDevice()
{
    return Host::current().facts().cpuArchitecture == "ARM";
}

QString AppCfgProxy::skinPathBase()
{
    return ConfigConstants::EXERCISE_SKIN_PATH;
}

QString AppCfgProxy::exercisePathBase()
{
    return ConfigConstants::EXERCISE_DATA_DIR_PATH;
}

// Null for an unknown form. skinsOf() tests for that before a pack is played, and
// StartupExerciseCmd relies on it.
AppCfgProxy::ExerciseFactory AppCfgProxy::getExerciseController(const QString& show_form)
{
    const TypeRow* type = findType(show_form);
    if (!type)
        logger.error("no controller for exercise[{0}]", show_form);
    return type ? type->create : nullptr;
}

QString AppCfgProxy::getExericseSkinPath(const QString& show_form)
{
    const TypeRow* type = findType(show_form);
    if (!type)
        logger.error("no skin for exercise[{0}]", show_form);
    // An unknown form yields just the folder, "exercise-resources/skin/", and no exception.
    return skinPathBase() + '/' + (type ? type->skinFile : "");
}

void AppCfgProxy::getScreenInfo(QSize fullScreen)
{
    // Away from a mobile device the given size is ignored and the skin's own size is used, which
    // makes appScale() 1.
    _screen = isMobileDevice() ? fullScreen : QSize(skinWidth(), skinHeight());
    logger.debug("screen size:[{0}:{1}]", screenWidth(), screenHeight());
}

double AppCfgProxy::appScale() const
{
    // The smaller ratio wins, so that the whole skin fits. For a 1024x768 skin on a 1280x800
    // screen the ratios are 1.25 and about 1.04, and the result is 1.04; with 1.25 the height
    // would be 960. The casts keep the division from dropping the fraction.
    return std::min(double(screenWidth()) / skinWidth(), double(screenHeight()) / skinHeight());
}

}
