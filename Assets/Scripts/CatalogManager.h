#pragma once

#include "engine/core/NodeHandle.h"

namespace engine {
class Node;
struct PointerEvent;
} // namespace engine

// The paged catalogue of the title's record and help screens: a row of pages
// side by side, 1080 units apart, that slides one page at a time with an
// ease-out. A plain object owned by the title controller, which binds it to
// the open screen's page row, dots and arrows, forwards arrow clicks and
// drags, advances it once per frame with a fixed step and asks it to show its
// state. A page change takes effect at once (index, dots, arrows); only the
// row takes its 11 frames to arrive, and a request during a slide is dropped
// rather than queued, so a flurry of clicks never skips a page. A swipe,
// however long, turns one page: a finger's swipe comes as a run of small
// drag events, and each quick one would turn a page of its own.
class CatalogManager {
public:
    void Init(int pageNum);
    // Binds a node by its name: "Page", "Point", "ArrowLeft" or "ArrowRight".
    // OnSwipe and OnMove need all four bound (a swipe reads the screen width
    // through the page row's scene).
    void SetGameObject(engine::Node& obj);

    void Next();
    void OnCatalogNextPage();
    void Prev();
    void OnCatalogPrevPage();
    // A drag on the screen's swipe surface begins: the gesture may turn a
    // page again.
    void OnSwipeBegin();
    // One drag event: a quick flick of more than 5 design units in one frame
    // turns the page, a slow drag never does, and one gesture turns one
    // page at most.
    void OnSwipe(const engine::PointerEvent& event);
    // `frameRate` is not used: the owner passes the fixed step, so a slide
    // lasts the same number of frames at any frame rate.
    void Move(float deltaTime, int frameRate);
    void OnMove();

    int PageNum() const { return pageNum; }
    float PositionX() const { return positionX; }
    int NowPageIndex() const { return nowPageIndex; }
    int PrePageIndex() const { return prePageIndex; }
    bool IsMove() const { return isMove; }
    bool IsArrowRight() const { return isArrowRight; }
    bool IsArrowLeft() const { return isArrowLeft; }

    engine::NodeHandle goCatalogPage;
    engine::NodeHandle goCatalogPoint;
    engine::NodeHandle goCatalogArrowLeft;
    engine::NodeHandle goCatalogArrowRight;

private:
    static void ShowIfDiffers(engine::Node& node, bool shown);
    void MovePointNow();

    int pageNum = 0;
    float positionX = 0.0f;
    int nowPageIndex = 0;
    int prePageIndex = 0;
    bool isMove = false;
    bool isArrowRight = false;
    bool isArrowLeft = false;
    float moveTime = 0.0f;
    bool isSwipeTurned = false; // the drag under way has turned its page
};
