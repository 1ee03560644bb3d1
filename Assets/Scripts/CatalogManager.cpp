#include "CatalogManager.h"

#include "Data.h"
#include "DataGameRecord.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <string>

namespace {

// Design units one drag event must cover to turn a page.
constexpr float SWIPE_THRESHOLD = 5.0f;
// Progress per second of a slide: 11 frames at 60 per second.
constexpr float MOVE_SPEED = 5.5f;

} // namespace

void CatalogManager::Init(int pageNum)
{
    this->pageNum = pageNum;
    positionX = 0.0f;
    nowPageIndex = 0;
    prePageIndex = 0;
    isMove = false;
    isArrowRight = pageNum > 1;
    isArrowLeft = false;
    isSwipeTurned = false;
}

void CatalogManager::SetGameObject(engine::Node& obj)
{
    const std::string& name = obj.Name();
    if (name == "Page")
        goCatalogPage = &obj;
    else if (name == "Point")
        goCatalogPoint = &obj;
    else if (name == "ArrowLeft")
        goCatalogArrowLeft = &obj;
    else if (name == "ArrowRight")
        goCatalogArrowRight = &obj;
}

void CatalogManager::Next()
{
    if (isMove || nowPageIndex >= pageNum - 1)
        return;
    moveTime = 0.0f;
    prePageIndex = nowPageIndex;
    ++nowPageIndex;
    isMove = true;
    isArrowRight = nowPageIndex < pageNum - 1;
    isArrowLeft = true;
}

void CatalogManager::OnCatalogNextPage() { Next(); }

void CatalogManager::Prev()
{
    if (isMove || nowPageIndex <= 0)
        return;
    prePageIndex = nowPageIndex;
    --nowPageIndex;
    moveTime = 0.0f;
    isMove = true;
    isArrowRight = true;
    isArrowLeft = nowPageIndex != 0;
}

void CatalogManager::OnCatalogPrevPage() { Prev(); }

void CatalogManager::OnSwipeBegin() { isSwipeTurned = false; }

// The finger moving left shows the next page. The movement comes in screen
// pixels of the game's screen, so it is measured against the design width.
// Only a page that did turn uses up the gesture: a flick dropped during a
// slide, or past the last page, leaves the rest of the swipe its turn.
void CatalogManager::OnSwipe(const engine::PointerEvent& event)
{
    if (isSwipeTurned)
        return;
    const float scale
        = static_cast<float>(goCatalogPage->GetScene().Input().screenWidth) / static_cast<float>(Data::SCREEN_WIDTH);
    const float dx = event.delta.x / scale;
    const int before = nowPageIndex;
    if (dx < -SWIPE_THRESHOLD)
        Next();
    else if (dx > SWIPE_THRESHOLD)
        Prev();
    isSwipeTurned = nowPageIndex != before;
}

// The position is formed in this order in single precision, so a slide ends
// where the players have always seen it end (x = -1079.925 for page 1): t is
// not clamped, and its last step overshoots 1 a little.
void CatalogManager::Move(float deltaTime, int /*frameRate*/)
{
    if (!isMove)
        return;
    const float t = moveTime + MOVE_SPEED * deltaTime;
    moveTime = t;
    const float pre = static_cast<float>(prePageIndex);
    const float step = static_cast<float>(prePageIndex - nowPageIndex);
    positionX = static_cast<float>(-DataGameRecord::RECORD_PAGE_WIDTH) * ((t - 2.0f) * (t * step) + pre);
    if (t >= 1.0f)
        isMove = false;
}

void CatalogManager::OnMove()
{
    engine::Node& page = *goCatalogPage;
    const engine::Vec3 position = page.LocalPosition();
    if (position.x != positionX)
        page.SetLocalPosition({ positionX, position.y, 0.0f });
    ShowIfDiffers(*goCatalogArrowRight, isArrowRight);
    ShowIfDiffers(*goCatalogArrowLeft, isArrowLeft);
    MovePointNow();
}

void CatalogManager::ShowIfDiffers(engine::Node& node, bool shown)
{
    if (node.ActiveSelf() != shown)
        node.SetActive(shown);
}

// A dot row without a dot for the current page leaves the marker where it
// was instead of reading a node that is not there.
void CatalogManager::MovePointNow()
{
    engine::Node& point = *goCatalogPoint;
    engine::Node* marker = point.FindChild("PointNow");
    engine::Node* dot = point.FindChild("Point" + std::to_string(nowPageIndex));
    if (marker && dot)
        marker->SetLocalPosition(dot->LocalPosition());
}
