/*
 * Loads the pack that SetupQuizDataCmd chose, checks its exercises and asks SkinManager for their
 * skins. execute() requests the file, and onPackLoaded() goes on from the preload's callback: it
 * stores the pack in QuizinfoProxy and builds the skin list. A level without packs, an empty
 * exercise list or an unknown type ends in FAIL_QUIZ.
 */
#include "quiz/cmd/InitQuizPreloadCmd.h"

#include "exercise/PackValues.h"
#include "quiz/cmd/DeposeQuizCmd.h"
#include "quiz/consts/ConfigConstants.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/AssetsProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/base/Json.h"

namespace oru::quiz {
namespace {

using exercise::SkinManager;

// The marker is replaced in the pack's JSON text, so it is found at any depth:
// "$EXDATAROOT$a/1.png" becomes "exercise-resources/exdata/a/1.png".
QJsonObject withDataRoot(const QJsonValue& pack)
{
    return parseJson(writeJson(pack).replace("$EXDATAROOT$", AppCfgProxy::exercisePathBase() + '/').toUtf8())
        .toObject();
}

// Every type is checked here, so that no child plays half of a pack that cannot be finished.
std::vector<exercise::UrlRequestWrapper> skinsOf(const QJsonArray& exercises)
{
    if (exercises.isEmpty())
        throw Error("there is no exercise in \"data\"");
    // The background library leads the list, followed by one request for each exercise, repeated
    // forms included: three exercises give four requests.
    std::vector<exercise::UrlRequestWrapper> skins{SkinManager::createSkinRequestByName(
        OruSkin::NAME_EXERCISE_BG, AppCfgProxy::skinPathBase() + '/' + OruSkin::SKIN_EXERCISE_BG)};
    for (const QJsonValue entry : exercises) {
        const QString form = entry["show_form"].toString();
        skins.push_back(SkinManager::createSkinRequestByName(form, AppCfgProxy::getExericseSkinPath(form)));
        if (!AppCfgProxy::getExerciseController(form))
            throw Error("there is no exercise type \"" + form + '"');
    }
    return skins;
}

void onPackLoaded(Facade& core, const QString& key)
{
    const auto run = proxy<QuizinfoProxy>(core);
    std::vector<exercise::UrlRequestWrapper> skins;
    try {
        run->setQuizData(withDataRoot(AssetRegistry::instance().json(key)));
        skins = skinsOf(run->exercise_list());
    } catch (const Error& error) {
        core.send(ActionNtfs::FAIL_QUIZ, run->packFile() + ": " + error.message());
        return;
    }
    // Reached only when the whole pack has passed, so no skin is requested for a pack that is
    // refused.
    SkinManager::getInstance().load(skins);
}

}

void InitQuizPreloadCmd::execute(const Notification&)
{
    Facade* core = &facade();
    // Registered ahead of the first possible failure, because HandleQuizFailCmd answers FAIL_QUIZ
    // by sending DEPOSE_QUIZ.
    core->registerCommand<DeposeQuizCmd>(ActionNtfs::DEPOSE_QUIZ);
    const auto run = proxy<QuizinfoProxy>(*core);
    if (run->current_pack_info().isEmpty()) {
        send(ActionNtfs::FAIL_QUIZ, QString("%1: there is no pack at level %2")
                                        .arg(ConfigConstants::COURSE_FILE)
                                        .arg(run->current_quiz_level()));
        return;
    }
    const QString key = exercise::asText(run->current_pack_info()["id"]);
    proxy<AssetsProxy>(*core)->preload({{run->packFile(), key, "json"}},
                                       {core, [core, key] { onPackLoaded(*core, key); }});
}

}
