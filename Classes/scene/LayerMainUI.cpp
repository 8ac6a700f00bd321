// The table scene's statics, construction and build order, and the small views of it.
#include "scene/LayerMainUI.h"

#include <algorithm>
#include <cstring>

#include "VandorSDK/VandorSDK.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "shell/uiToolsEffects.h"
#include "table/TableRules.h"
#include "tools/GameInProgressFile.h"
#include "tools/uiData.h"

int LayerMainUI::LIST_XY[13][2] = {};
int LayerMainUI::gameModeID = ORDINARY_MODE;

namespace {

// Until a table fills it, the working layout is the normal one.
const bool listXyStartsRight = [] {
    std::memcpy(LayerMainUI::LIST_XY, table::LIST_XY_RIGHT, sizeof LayerMainUI::LIST_XY);
    return true;
}();

// Widgets of the layout that must draw over the cards (a raised card stands at its index +
// table::RAISED_Z); dialogs come at 999, above them.
constexpr int Z_OVER_CARDS = 500;

// Moved from the layout root to the layer, same place, so that it draws over the cards.
void raiseOverCards(engine::Node* node, engine::Node* layer) {
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    layer->addChild(node, Z_OVER_CARDS);
}

template <class T>
T* child(engine::Node* parent, const char* name) {
    return parent ? parent->getChildByName<T*>(name) : nullptr;
}

// Pressable and drawn so, or neither.
void showEnabled(engine::Button* button, bool enabled) {
    button->setEnabled(enabled);
    button->setBright(enabled);
}

// The table cloth of each theme.
constexpr const char* kCloths[] = {"res/uipoker/pukedi.png", "res/uipoker/pukedi2.png",
                                   "res/uipoker/pukedi3.png"};

}  // namespace

LayerMainUI::LayerMainUI() {
    pokerPiles.resize(table::PILE_COUNT);
    game.setLayout(LIST_XY);
}

engine::Scene* LayerMainUI::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LayerMainUI* layer = create()) scene->addChild(layer);
    return scene;
}

const char* LayerMainUI::clothImage() {
    return kCloths[uiData::pokerMode == 1 || uiData::pokerMode == 2 ? uiData::pokerMode : 0];
}

namespace {

table::Orientation screenShape() {
    return table::orientationOf(engine::Director::getInstance()->getWinSize());
}

}  // namespace

const char* LayerMainUI::layoutFile(table::Orientation shape) {
    return shape == table::Orientation::Landscape ? "Scene8_Game_landscape.csb" : "Scene8_Game.csb";
}

const table::PileSpots& LayerMainUI::pileSpots(table::Orientation shape) {
    return table::pileSpots(
        shape, uiData::C_OnOff[uiData::LEFT_HANDED] ? table::Hand::Left : table::Hand::Right);
}

const table::PileSpots& LayerMainUI::pileSpotsInUse() const {
    return pileSpots(orientation);
}

std::vector<std::string> LayerMainUI::firstImages() {
    std::vector<std::string> images = engine::CSLoader::imagesOf(layoutFile(screenShape()));
    // Whichever cloth the layout names, only the theme's is drawn; it is the biggest, so first.
    std::erase_if(images, [](const std::string& image) {
        return std::find(std::begin(kCloths), std::end(kCloths), image) != std::end(kCloths);
    });
    images.insert(images.begin(), clothImage());
    images.push_back(ObjPoker::backImage(uiData::pokerMode));
    return images;
}

std::vector<std::string> LayerMainUI::keptFaces() {
    std::vector<std::string> faces;
    const std::optional<GameInProgress> kept = GameInProgressFile::peek();
    if (!kept || kept->table.isGameOver) return faces;
    for (const table::Pile& pile : kept->table.piles) {
        for (const table::TableCard& c : pile) {
            if (c.isOpen)
                faces.push_back(ObjPoker::faceImage(uiData::pokerMode, c.card.suit, c.card.rank));
        }
    }
    return faces;
}

// The table's own layout, plus what the cards will draw.
engine::Node* LayerMainUI::layoutAhead() {
    engine::Node* layout = firstLayout(screenShape());
    if (!layout) return nullptr;
    layout->addChild(engine::Sprite::create(ObjPoker::backImage(uiData::pokerMode)));
    for (const std::string& face : keptFaces()) layout->addChild(engine::Sprite::create(face));
    return layout;
}

engine::Node* LayerMainUI::firstLayout(table::Orientation shape) {
    engine::Node* layout = engine::CSLoader::createNode(layoutFile(shape));
    if (!layout) return nullptr;
    if (auto* cloth = child<engine::Sprite>(layout, "Sprite_bg")) cloth->setTexture(clothImage());
    placePileWidgets(layout, pileSpots(shape));
    // Undo starts off.
    if (auto* undo = child<engine::Button>(child<engine::Node>(layout, "Panel_down"),
                                           DOWN_BUTTON_NAMES[UNDO_BUTTON])) {
        showEnabled(undo, false);
    }
    return layout;
}

bool LayerMainUI::init() {
    if (!LayerBase::init()) return false;
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, engine::Event* e) { onKeyReleased(code, e); };
    keys->onKeyPressed = [this](int code, engine::Event* e) { onKeyPressed(code, e); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    orientation = screenShape();
    rootNode = firstLayout(orientation);
    if (!rootNode) return false;
    addChild(rootNode);
    bgSprite = child<engine::Sprite>(rootNode, "Sprite_bg");
    std::memcpy(LIST_XY, pileSpotsInUse(), sizeof LIST_XY);

    selectEffectNode = child<engine::Node>(rootNode, "ProjectNode_poker_eff");
    openCardButton = child<engine::Button>(rootNode, "Button_open_card");
    uiTools::playTimeLineAni(selectEffectNode, "Node_poker_eff.csb", true);
    selectEffectNode->setVisible(false);

    if (!resumeKeptGame()) CreatePoker();

    downPanel = child<engine::Node>(rootNode, "Panel_down");
    raiseOverCards(downPanel, this);
    modeNameTimeline = uiTools::playTimeLineAni(child<engine::Node>(downPanel, "ProjectNode_name"),
                                                "Node_game_mode_name.csb", 0);

    bindDownButtons();
    barShownAt = downPanel->getPosition();
    slideTurn = downButtons[SLIDE_BUTTON]->getRotation();

    openCardButton->addTouchEventListener(
        [this](engine::Ref* s, engine::Widget::TouchEventType t) { menuOpenCardCallback(s, t); });
    updateOpenCardBt();

    autoCollectButton = child<engine::Button>(rootNode, "Button_AutoCollect");
    autoCollectButton->setVisible(false);
    raiseOverCards(autoCollectButton, this);
    autoCollectButton->addTouchEventListener(
        [this](engine::Ref* s, engine::Widget::TouchEventType t) {
            menuAutoCollectCallback(s, t);
        });
    // As the move that turned the last tableau card up left it.
    if (game.isResumed() && checkAllPokerIsOpen()) {
        autoCollectButton->setVisible(true);
        applyAutoCollectSetting();
    }

    addFocusRing();

    allClearNode = child<engine::Node>(rootNode, "ProjectNode_All_clear");
    allClearNode->setVisible(false);
    raiseOverCards(allClearNode, this);
    allClearTimeline = engine::CSLoader::createTimeline("Node_All_clear.csb");
    allClearNode->runAction(allClearTimeline);

    scoreLabel = child<engine::TextAtlas>(downPanel, "AtlasLabel_Score");
    timeLabel = child<engine::TextAtlas>(downPanel, "AtlasLabel_time");
    stepLabel = child<engine::TextAtlas>(downPanel, "AtlasLabel_step");

    scheduleUpdate();
    VandorSDK::showBanner(VandorSDK::BANNER_TABLE);
    applyTimerVisibility();
    showDelayTeach();
    showDelayAd();
    return true;
}

// The placeholders under the piles (none for the waste) and the stock button on the stock.
void LayerMainUI::placePileWidgets(engine::Node* layout, const table::PileSpots& spots) {
    for (int n = 0; n < table::PILE_COUNT; ++n) {
        engine::Node* base = layout->getChildByName("Sprite_base_" + std::to_string(n));
        base->setPosition(table::spot(spots, n));
        if (n == table::WASTE) base->setVisible(false);
    }
    if (auto* stock = child<engine::Button>(layout, "Button_open_card")) {
        stock->setPosition(table::spot(spots, table::STOCK));
    }
}

ObjPoker* LayerMainUI::nodeOf(PokerData card) const {
    const int i = (card.rank - 1) * SUIT_COUNT + card.suit;
    return i >= 0 && i < table::DECK_SIZE ? cardNodes[i] : nullptr;
}

void LayerMainUI::syncPiles() {
    for (int p = 0; p < table::PILE_COUNT; ++p) {
        pokerPiles[p].clear();
        for (const table::TableCard& c : game.table().piles[p])
            pokerPiles[p].push_back(nodeOf(c.card));
    }
}

bool LayerMainUI::checkAllPokerIsOpen() const {
    return table::checkAllPokerIsOpen(game.table());
}
bool LayerMainUI::checkGameWin() const {
    return table::checkGameWin(game.table());
}

bool LayerMainUI::isAutoCollectShown() const {
    return autoCollectButton && autoCollectButton->isVisible();
}

bool LayerMainUI::isUndoEnabled() const {
    return downButtons.size() == DOWN_BUTTON_COUNT && downButtons[UNDO_BUTTON]->isEnabled();
}

void LayerMainUI::setUndoButtonEnabled(bool enabled) {
    if (downButtons.size() == DOWN_BUTTON_COUNT)
        showEnabled(downButtons[UNDO_BUTTON].get(), enabled);
}
