// GirlMakeup: categories, final panel, replay and home, and the reward log lines.
#include "game/dressup/GirlMakeup.h"

#include "engine/services/Log.h"

namespace henna::game {
namespace {

// LeaveTo also emits the leaveEvent given here, so Replay and Home report the same event.
const StorySceneInfo kFrame{
    .coinBonus = 500,
    .dingAtStart = false,
    .startAd = {true, 1, "Girl MakeUp"},
    .startEvent = {FrameEvent::Op::Started, "GirlMakeup:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "GirlMakeup:Completed", "Completed"},
    .interstitialOnLeaving = true,
};

// The bonus is paid by `MakeupDone`, not by the completion check.
const DressUpRules kRules{
    .revealDelay = 2.0f,
    .refreshAfterPayment = true,
};

}  // namespace

// Registers the five makeup categories; the tab numbers 1 to 5 follow SelectedItem, and
// BeforeVideoUnlock relies on that match.
GirlMakeup::GirlMakeup() : DressUpScene(kFrame, kRules) {
    auto& e = makeupElements;
    // Hair has images where the other categories have sprites and a target: a style is a whole
    // image switched on, not a new sprite on one shared image.
    AddCategory({.tab = 1, .name = "Hairs", .scroller = &e.hairsScroller, .list = &hairsList,
                 .stored = [](SaveData& s) -> auto& { return s.girlMakeupProps.hairsUnlocked;
}
, .runState = &GameManager::selectedHairs, .images = &_Hairs, .done = &hairsDone, .required = true
}  // namespace henna::game
);
    AddCategory({.tab = 2, .name = "EyeShade", .scroller = &e.shadeScroller, .list = &shadeList,
                 .stored = [](SaveData& s) -> auto& { return s.girlMakeupProps.eyeShadesUnlocked;
    }
    , .runState = &GameManager::selectedShade, .sprites = &eyeShades, .target = &e.eyeShade,
      .done = &shadeDone, .required = true
    });
    AddCategory({.tab = 3, .name = "EyeLash", .scroller = &e.lashScroller, .list = &lashList,
                 .stored = [](SaveData& s) -> auto& { return s.girlMakeupProps.eyeLashesUnloched;
    }
    , .runState = &GameManager::selectedLash, .sprites = &eyeLashes, .target = &e.eyeLash,
      .done = &lashDone, .required = true
    });
    // Not required, so blashDone may still be false when the makeup counts as complete.
    AddCategory({.tab = 4, .name = "FaceBlash", .scroller = &e.blashScroller, .list = &blashList,
                 .stored = [](SaveData& s) -> auto& { return s.girlMakeupProps.blashUnlocked;
    }
    , .runState = &GameManager::selectedBLash, .sprites = &faceBlashes, .target = &e.faceBlash,
      .done = &blashDone, .required = false
    });
    AddCategory({.tab = 5, .name = "LipStick", .scroller = &e.lipstickScroller,
                 .list = &lipstickList,
                 .stored = [](SaveData& s) -> auto& { return s.girlMakeupProps.lipStickUnlocked;
    }
    , .runState = &GameManager::selectedLipstick, .sprites = &lipSticks, .target = &e.lipStick,
      .done = &lipstickDone, .required = true
    });
    }

    // The next button goes at once, while the panel and the two hidden objects wait 2 s in
    // separate coroutines. The bonus does not wait for them, and bonusPaid_ then keeps Next from
    // paying it again.
    void GirlMakeup::MakeupDone() {
        if (GameObject* next = makeupElements.nextBtn.get()) next->SetActive(false);
        StartCoroutine(EnableOrDisable(makeupElements.finalPanel, 2.0f, true));
        StartCoroutine(EnableOrDisable(makeupElements.rewardedBtn, 2.0f, false));
        // The coin display goes with its frame, the text's parent.
        Text* coins = makeupElements.totalCoins.get();
        // Without a coin text the frame is null, and the routine below gets an empty Ref.
        GameObject* frame = coins ? coins->gameObject().parent() : nullptr;
        StartCoroutine(EnableOrDisable(Ref<GameObject>(frame), 2.0f, false));
        TaskEffect(true);
        bonusPaid_ = true;
    }

    void GirlMakeup::Next() {
        // Next shows only once the makeup is complete; pressed again while the bar fills it
        // pays nothing more.
        if (allDone && !bonusPaid_) {
            // Paying and setting the flag belong together: the flag is what makes a second press
            // skip this block.
            TaskEffect(true);
            bonusPaid_ = true;
        }
        // Runs whether or not a bonus was paid, since the payment must not decide if the player
        // moves on.
        DressUpScene::Next();
    }

    void GirlMakeup::Replay() {
        LeaveTo("GirlMakeup");
    }

    void GirlMakeup::Home() {
        LeaveTo("MyMainMenu");
    }

    // Shared exit of Replay and Home. The name is kept in loadScene before the loading bar starts
    // from it. No completion test is made here, and no bonus is paid.
    void GirlMakeup::LeaveTo(const char* scene) {
        loadScene = scene;
        StartLoadingBar(loadScene);
        Emit(info().leaveEvent);
    }

    void GirlMakeup::BeforeSubscribe() {
        Log::Info("Enable Kelvane");
    }

    // Logs for the lipstick category only; a video unlock in another tab writes nothing here.
    void GirlMakeup::BeforeVideoUnlock(const DressUpCategory& category) {
        if (category.tab == static_cast<int32_t>(SelectedItem::LipStick)) LogReward();
    }

    void GirlMakeup::AfterRewardPaid() {
        LogReward();
    }

    // Names the category selected at the time of the call, for example " Reward Given :LipStick",
    // or "None" when the lookup finds no category.
    void GirlMakeup::LogReward() const {
        const DressUpCategory* c = Category(selectedItem);
        Log::Info(std::string(" Reward Given :") + (c ? c->name : "None"));
    }

    }  // namespace henna::game
