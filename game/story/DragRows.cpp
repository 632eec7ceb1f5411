/*
 * Holds the table that decides what a tool does to a target and which scene hears about it. Drag
 * looks a row up by its two tags, applies the effect and calls the row's scene functions in order.
 * Each function reports whether its scene was there to be told, which lets a shared treatment go
 * on to the next one.
 */
#include "game/story/DragRows.h"

#include "game/core/Scenes.h"
#include "game/story/BoyMehndi.h"
#include "game/story/BoySpa.h"
#include "game/story/GirlMehndi.h"
#include "game/story/GirlSpa.h"

namespace henna::game {
namespace {

// Gives scenes of different types one function signature, so a row can hold them side by side.
// False means no instance exists and nothing was called.
template <class TaskScene>
bool Tell() {
    TaskScene* scene = TaskScene::Instance();
    if (!scene) return false;
    scene->TaskEngaged();
    return true;
}

using E = DragEffect;
using D = DragDone;
constexpr TellTaskScene kGirlSpa = &Tell<GirlSpa>;
constexpr TellTaskScene kBoySpa = &Tell<BoySpa>;
constexpr TellTaskScene kGirlMehndi = &Tell<GirlMehndi>;
constexpr TellTaskScene kBoyMehndi = &Tell<BoyMehndi>;

// Bride-only treatments report to GirlSpa; the shared ones fall back to the groom's scene.
// clang-format off
constexpr DragRow kRows[] = {
    // target                  tool                      effect          step    hide   done           told
    {Tags::eyeBrowTag,        Tags::tweezerTag,         E::Pluck,       0.0f,   false, D::Counted,    {kGirlSpa, nullptr}},
    {Tags::pimpleTag,         Tags::pimpleRemoverTag,   E::Remove,      0.0f,   false, D::Counted,    {kGirlSpa, nullptr}},
    {Tags::eyeLemonPiecesTag, Tags::bowlLemonPiecesTag, E::PlaceSlices, 0.0f,   false, D::Always,     {kGirlSpa, kBoySpa}},
    {Tags::maskTag,           Tags::maskBrushTag,       E::Colour,      0.03f,  false, D::AlphaFull,  {kGirlSpa, kBoySpa}},
    {Tags::maskTag,           Tags::towelTag,           E::Colour,      -0.03f, true,  D::AlphaEmpty, {kGirlSpa, kBoySpa}},
    {Tags::shampooLayerTag,   Tags::shampooBottleTag,   E::Colour,      0.05f,  false, D::AlphaFull,  {kGirlSpa, nullptr}},
    {Tags::shampooLayerTag,   Tags::showerTag,          E::Colour,      -0.05f, false, D::AlphaEmpty, {kGirlSpa, nullptr}},
    {Tags::haldiLayerTag,     Tags::haldiLeaveTag,      E::Colour,      0.05f,  false, D::AlphaFull,  {kGirlMehndi, kBoyMehndi}},
    {Tags::haldiLayerTag,     Tags::haldiSpongeTag,     E::Colour,      -0.05f, false, D::AlphaEmpty, {kGirlMehndi, kBoyMehndi}},
};
// clang-format on

}  // namespace

// Both tags have to match, as maskTag occurs with the brush and with the towel. Other pairs give
// null, which Drag takes as a contact without effect. The row returned lives in the constant
// table, so the pointer stays valid.
const DragRow* FindDragRow(std::string_view targetTag, std::string_view toolTag) {
    for (const DragRow& row : kRows) {
        if (row.targetTag == targetTag && row.toolTag == toolTag) return &row;
    }
    return nullptr;
}

}  // namespace henna::game
