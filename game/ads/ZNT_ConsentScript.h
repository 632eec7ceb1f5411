// ZNT_ConsentScript: asks the player once to agree before the game starts, remembers the
// answer under "IsFirstTime" in the preference store, then hands over to the splash screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna::game {

class ZNT_ConsentScript final : public Component {
  public:
    std::string SplashScreen = "SplashScreen";  ///< scene loaded after the dialog
    Ref<GameObject> dialog;

    template <class V>
    void visit(V& v) {
        v("SplashScreen", SplashScreen);
        v("dialog", dialog);
    }

    /// Starts reading the splash screen, which comes next whatever the answer.
    void Awake() override;
    void Start() override;
    /// The player agrees: remembered at once, then the splash screen follows.
    void Yes();
    /// The player declines: nothing is stored, so the dialog comes again next time.
    void No();

    static constexpr const char* kFirstTimeKey = "IsFirstTime";
};

/// GameLinks: a button that opens the address configured on it.
class GameLinks final : public Component {
  public:
    std::string gameLink;

    template <class V>
    void visit(V& v) {
        v("gameLink", gameLink);
    }

    void OpenLink();
};

}  // namespace henna::game
