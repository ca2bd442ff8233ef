/*
 * Drives two update notices, one behind AppUpdateNotifyManager and one behind UpdateNotifyHelper,
 * through taps, direct calls and broken content. Each show call takes a callback, and the tests
 * collect the answers in a list, so a missing, doubled or misplaced answer shows up in the
 * comparison. A popup left open changes what the next show call does, which is why loops hide it
 * at the end of each round. The last test compares drawn pictures.
 */
#include "app/app_state.h"
#include "app/update_notify/app_update_notify_manager.h"
#include "app/update_notify/app_update_notify_popup_view.h"
#include "app/update_notify/update_notify_helper.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

namespace Core = Tallowick::Core;
using Core::App, Core::UpdateNotifyHelper, Core::AppUpdateNotify::AppUpdateNotifyManager;
using Core::AppUpdateNotify::AppUpdateNotifyPopupView;
using testing::ElementsAre, testing::IsEmpty;

using Answer = AppUpdateNotifyManager::EResult;

/// A café counter behind the notice, and the answers that came back.
class UpdateNotifyTest : public DrawnTest {
protected:
    UpdateNotifyTest() { OpenBackdrop(); }

    // Kept apart from the constructor because a test that relaunches the app needs the scene
    // opened again.
    void OpenBackdrop() {
        OpenScene(R"([{"name": "Backdrop", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
          {"name": "Wall", "components": {"Image": {"Color": "#FFF3DC"}}},
          {"name": "Floor", "components": {"RectTransform": {"Anchor": "BottomEdge", "Size": [0, 760]},
            "Image": {"Color": "#E3BC8C"}}},
          {"name": "Counter", "components": {"RectTransform": {"Anchor": "Bottom", "Position": [0, 620], "Size": [800, 260]},
            "Image": {"Sprite": "sprites/ui/rounded", "Color": "#B9794A"}}},
          {"name": "Sign", "components": {"RectTransform": {"Anchor": "Top", "Position": [0, -200], "Size": [700, 160]},
            "Image": {"Sprite": "sprites/ui/rounded", "Color": "#2A9D8F"}}, "children": [
              {"components": {"Text": {"Text": "TARNMOOR CAFÉ", "Size": 70, "Outline": 6}}}]}]}])");
    }

    static SceneObject& Popup() { return Object("AppUpdateNotifyPopupView"); }
    static std::string TextAt(std::string_view path) { return Get<UI::Text>(path).GetText(); }
    // Taps the middle of the element on the screen rather than calling its handler, so the button
    // has to be reachable there.
    void TapOn(std::string_view path) { Tap(UI::RectTransform::Of(Object(path)).WorldRect().Center()); }

    std::vector<Answer> answers;
    // Appends to the fixture's list, so within one test the answers of successive popups pile up
    // in order.
    AppUpdateNotifyManager::HideCallback hear = [this](Answer answer) { answers.push_back(answer); };
};

TEST_F(UpdateNotifyTest, ThePopupAsksOnceAndHandsTheAnswerBack) {
    AppUpdateNotifyManager::ShowPopup(hear);
    EXPECT_TRUE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_TRUE(Popup().IsActive());
    std::vector<Answer> second;
    AppUpdateNotifyManager::ShowPopup([&](Answer answer) { second.push_back(answer); });
    // The second caller is answered at once and its callback is finished; the first one still
    // waits for the user.
    EXPECT_THAT(second, ElementsAre(Answer::AlreadyShowing));

    TapOn("AppUpdateNotifyPopupView/Backdrop");
    // Tapping beside the panel neither closes the popup nor answers.
    EXPECT_THAT(answers, IsEmpty());
    TapOn("AppUpdateNotifyPopupView/Panel/Body/BTN_Update");
    EXPECT_THAT(answers, ElementsAre(Answer::Update));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_FALSE(Popup().IsActive());

    // A tap that comes after the answer answers nothing.
    AppUpdateNotifyPopupView& view = Get<AppUpdateNotifyPopupView>("AppUpdateNotifyPopupView");
    // The handlers are called directly, since the popup is hidden and can no longer be tapped.
    view.OnButtonEvent(view.BTN_NotNow);
    view.OnButtonEvent(view.BTN_Update);
    EXPECT_THAT(answers, ElementsAre(Answer::Update));

    // The scene is replaced, but the view taken above is used again further down, so the popup has
    // to live on across scenes.
    OpenScene("[]", "Other");
    AppUpdateNotifyManager::ShowPopup(hear);
    TapOn("AppUpdateNotifyPopupView/Panel/Body/BTN_NotNow");
    EXPECT_THAT(answers, ElementsAre(Answer::Update, Answer::NotNow));
    // Inactive objects are searched too, so a second copy made by the new show call would be
    // counted.
    EXPECT_EQ(CurrentScene().FindAll<AppUpdateNotifyPopupView>(Search::All).size(), 1U);

    // Forgetting the popup leaves it on the screen, still able to answer.
    AppUpdateNotifyManager::ShowPopup(hear);
    AppUpdateNotifyManager::Hide();
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_TRUE(Popup().IsActive());
    // Hiding the view itself still answers NotNow through the callback from the last show, which
    // adds the third entry.
    view.Hide();
    EXPECT_THAT(answers, ElementsAre(Answer::Update, Answer::NotNow, Answer::NotNow));
}

TEST_F(UpdateNotifyTest, ThePopupSpeaksTheAppsLanguageOrElseEnglish) {
    struct Case {
        SystemLanguage language;
        std::string title, message, update, notNow;
    };
    // A language without texts of its own, here Dutch, gets the English ones. Korean has its own
    // message and buttons but keeps the title Notice.
    const Case cases[] = {
        {SystemLanguage::Thai, "สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"},
        {SystemLanguage::Dutch, "Notice", "This feature requires an update.", "UPDATE", "Not now"},
        {SystemLanguage::Korean, "Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"},
        {SystemLanguage::Russian, "Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"},
    };
    for (const Case& test : cases) {
        App::SetLanguage(test.language);
        AppUpdateNotifyManager::ShowPopup(hear);
        EXPECT_EQ(TextAt("AppUpdateNotifyPopupView/Panel/Banner/Title"), test.title);
        EXPECT_EQ(TextAt("AppUpdateNotifyPopupView/Panel/Body/TXT_Message"), test.message);
        EXPECT_EQ(TextAt("AppUpdateNotifyPopupView/Panel/Body/BTN_Update/Label"), test.update);
        EXPECT_EQ(TextAt("AppUpdateNotifyPopupView/Panel/Body/BTN_NotNow/Label"), test.notNow);
        // Without this the next round would get AlreadyShowing and go on reading the texts of the
        // previous language.
        Get<AppUpdateNotifyPopupView>("AppUpdateNotifyPopupView").Hide();
    }
    EXPECT_EQ(AppUpdateNotifyPopupView::TextsOf(SystemLanguage::Arabic).Update, "تحديث");
}

TEST_F(UpdateNotifyTest, APopupThatCannotBeMadeOrFilledSaysSo) {
    // A lone brace is not valid JSON, so no popup can be built from this file.
    WriteContent("AppUpdateNotify/AppUpdateNotifyPopupView.json", "{");
    AppUpdateNotifyManager::ShowPopup(hear);
    EXPECT_THAT(answers, ElementsAre(Answer::FailedToShow));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    Errors.Take();

    // Without a place for its message.
    WriteContent("AppUpdateNotify/AppUpdateNotifyPopupView.json",
                 R"({"components": {"Canvas": {}, "AppUpdateNotifyPopupView": {}}})");
    // The content was replaced after a failure, and the new file is used: this time a popup object
    // exists, as the last check finds it, but it is left inactive.
    AppUpdateNotifyManager::ShowPopup(hear);
    EXPECT_THAT(answers, ElementsAre(Answer::FailedToShow, Answer::FailedToShow));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_FALSE(Popup().IsActive());
}

TEST_F(UpdateNotifyTest, TheSettingsViewAnswersInItsOwnTerms) {
    using Result = UpdateNotifyHelper::EResult;
    std::vector<Result> results;
    const auto hearResult = [&](Result result) { results.push_back(result); };
    UpdateNotifyHelper::ShowPopup(hearResult);
    UpdateNotifyHelper::ShowPopup(hearResult);
    // Two calls, one answer: the first is still open, and the second caller hears NotNow, where
    // the other manager would say AlreadyShowing.
    EXPECT_THAT(results, ElementsAre(Result::NotNow));
    EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
    EXPECT_EQ(TextAt("UpdateNotifyPopupView/Panel/Body/BTN_Update/Label"), "UPDATE");
    TapOn("UpdateNotifyPopupView/Panel/Body/BTN_Update");
    EXPECT_THAT(results, ElementsAre(Result::NotNow, Result::Update));
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
    EXPECT_FALSE(Object("UpdateNotifyPopupView").IsActive());

    UpdateNotifyHelper::ShowPopup(hearResult);
    UpdateNotifyHelper::HidePopup();
    // Hiding again is harmless: the callback has had its answer, and no second NotNow is added.
    UpdateNotifyHelper::HidePopup();
    EXPECT_THAT(results, ElementsAre(Result::NotNow, Result::Update, Result::NotNow));
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
    // Fixes the number behind the name, so that reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(Result::Update), 1);
}

TEST_F(UpdateNotifyTest, AViewThatCannotBeLoadedIsLoggedAndAnswersNotNow) {
    struct Case {
        std::string settings;
        std::string error;
    };
    // Each case gets one step further than the one before: unreadable settings, an empty path, a
    // path with no prefab, and a prefab that loads but has no notice view on it. The messages are
    // compared whole, so their exact spelling counts.
    const Case cases[] = {
        {"{", "[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다."},
        {R"({"_viewPrefabPath": ""})", "[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다."},
        {R"({"_viewPrefabPath": "TW_UpdateNotifyPopup/Missing"})",
         "[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : TW_UpdateNotifyPopup/Missing"},
        {R"({"_viewPrefabPath": "SimpleToastMessageView"})",
         "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : "
         "SimpleToastMessageView"},
    };
    for (const Case& test : cases) {
        WriteContent("Tallowick/UpdateNotifySettings.json", test.settings);
        // A fresh start for each case keeps what was loaded for the previous one from being used
        // again. It has to follow the writing of the settings.
        Relaunch();
        OpenBackdrop();
        std::vector<UpdateNotifyHelper::EResult> results;
        UpdateNotifyHelper::ShowPopup([&](UpdateNotifyHelper::EResult result) { results.push_back(result); });
        EXPECT_THAT(results, ElementsAre(UpdateNotifyHelper::EResult::NotNow)) << test.settings;
        EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
        // Only the last logged error is compared, as a case may log others before it. Taking them
        // also empties the list for the next round.
        EXPECT_EQ(Errors.Take().back(), test.error);
        // One frame passes before the search, so the rejected view has until then to disappear.
        Step();
        EXPECT_FALSE(CurrentScene().FindByName("SimpleToastMessageView")) << "a view that cannot answer is not kept";
    }
}

TEST_F(UpdateNotifyTest, ThePopupLooksTheSameInEveryScript) {
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "UpdateNoticeEnglish"},
        {SystemLanguage::Korean, "UpdateNoticeKorean"},
        {SystemLanguage::Thai, "UpdateNoticeThai"},
        {SystemLanguage::Arabic, "UpdateNoticeArabic"},
    };
    for (const auto& [language, picture] : languages) {
        App::SetLanguage(language);
        AppUpdateNotifyManager::ShowPopup(hear);
        // Lets a frame run with the new texts before the picture is drawn.
        Step();
        Draw(picture);
        // The cream panel in the middle, the two buttons side by side under the message.
        EXPECT_THAT(PixelAt({64, 480}), HasColor(Color::Hex(0xFFF3DC), 24)) << picture;
        AppUpdateNotifyPopupView& view = Get<AppUpdateNotifyPopupView>("AppUpdateNotifyPopupView");
        const Rect update = UI::RectTransform::Of(view.BTN_Update->Object()).WorldRect();
        const Rect notNow = UI::RectTransform::Of(view.BTN_NotNow->Object()).WorldRect();
        // The update button lies to the right with a gap between the two, in Arabic as well.
        EXPECT_GT(update.Min.x, notNow.Max.x);
        EXPECT_GE(update.Size().y, 44);
        // Comes after the rectangles are read, and frees the popup to be shown in the next
        // language.
        view.Hide();
    }
}

}  // namespace
}  // namespace Testing
