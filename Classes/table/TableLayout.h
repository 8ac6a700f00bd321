// The table's geometry in one place: pile positions of both hands in both shapes, card size,
// fan spacings, the motion times, and the pure hit tests on card rectangles.
#pragma once

#include "engine/core/Types.h"

namespace table {

constexpr int CARD_WIDTH = 98;
constexpr int CARD_HEIGHT = 137;
constexpr int DEAL_FAN = 20;   // face-down spacing of a dealt tableau pile
constexpr int MOVE_FAN = 50;   // spacing of moved cards and of a dragged run
constexpr int WASTE_FAN = 30;  // the waste's top three open to the left
// A card in flight or in the player's hand is drawn this much above its resting order.
constexpr int RAISED_Z = 100;

// Pile centres (x, y) of the first card, for the normal and the left-handed table. The
// left-handed one mirrors x as 720 - x, except the waste, which stands at 255.
using PileSpots = int[13][2];
inline constexpr PileSpots LIST_XY_RIGHT = {
    {55, 940},  {156, 940},  {257, 940},  {358, 940},  {459, 940},  {560, 940}, {661, 940},
    {60, 1100}, {160, 1100}, {260, 1100}, {360, 1100}, {555, 1100}, {660, 1100}};
inline constexpr PileSpots LIST_XY_LEFT = {
    {665, 940},  {564, 940},  {463, 940},  {362, 940},  {261, 940},  {160, 940}, {59, 940},
    {660, 1100}, {560, 1100}, {460, 1100}, {360, 1100}, {255, 1100}, {60, 1100}};
// The same on a 1280 x 720 table whose bar is a rail on the right (x 1150 and beyond): the
// columns 150 apart under a row of the stock and the waste on the left and the foundations on
// the right. The left-handed one mirrors x as 1150 - x; the waste's fan of three mirrors as a
// whole, so its top card stands where the right-handed third one's mirror is.
inline constexpr PileSpots LIST_XY_LANDSCAPE_RIGHT = {
    {125, 488}, {275, 488}, {425, 488}, {575, 488},  {725, 488}, {875, 488}, {1025, 488},
    {575, 640}, {725, 640}, {875, 640}, {1025, 640}, {335, 640}, {125, 640}};
inline constexpr PileSpots LIST_XY_LANDSCAPE_LEFT = {
    {1025, 488}, {875, 488}, {725, 488}, {575, 488}, {425, 488}, {275, 488}, {125, 488},
    {575, 640},  {425, 640}, {275, 640}, {125, 640}, {875, 640}, {1025, 640}};

// The table's two shapes: the layout of a screen at least as tall as wide, and of a wider one.
enum class Orientation { Portrait, Landscape };
Orientation orientationOf(engine::Size screen);
// The pile positions of a shape for the normal or the left-handed table.
enum class Hand { Right, Left };
const PileSpots& pileSpots(Orientation orientation, Hand hand);

// No tableau card rests lower than this centre: its foot stays 6 px above the screen's. A
// longer pile tightens its fan to fit. In portrait the longest pile play can build (6 cards
// face down under a king's run to the ace) ends 150 px higher, so only landscape tightens.
constexpr int LOWEST_CENTRE = CARD_HEIGHT / 2 + 6;

// Seconds.
constexpr float MOVE_TIME = 0.1f;        // a player's move, a refused drop, an undo
constexpr float COLLECT_TIME = 0.08f;    // one auto-collected card
constexpr float WASTE_FAN_TIME = 0.05f;  // re-fanning the waste
constexpr float DEAL_STEP_TIME = 0.05f;  // between dealt cards, and each one's flight
constexpr float SHAKE_TIME = 0.05f;      // a refused tap

inline engine::Vec2 spot(const PileSpots& listXY, int pile) {
    return {static_cast<float>(listXY[pile][0]), static_cast<float>(listXY[pile][1])};
}

// The card centred on `centre`: (x - 49, y - 68, 98, 137).
engine::Rect cardRect(engine::Vec2 centre);

// Two cards collide when their rectangles meet; a shared edge is enough, so a card dropped
// exactly flush against a pile still lands there.
bool checkColl(engine::Vec2 a, engine::Vec2 b);

// A touch on the rectangle's edge is inside the card.
bool checkTouchIn(engine::Vec2 centre, engine::Vec2 touch);

}  // namespace table
