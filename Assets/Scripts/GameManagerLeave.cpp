#include "Data.h"
#include "GameManager.h"
#include "Language.h"
#include "MainManager.h"
#include "SoundManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

// The question has answers of its own: in Japanese the settings' cancel
// reads as "quit", the very thing asked here.
void GameManager::BindLeaveConfirm()
{
    SetText(goLeaveConfirmMessage, Language::INGAME_LEAVE_MESSAGE);
    BindButton(goLeaveConfirmButtonCancel, Language::INGAME_LEAVE_CANCEL, [this] { CloseLeaveConfirm(); });
    BindButton(goLeaveConfirmButtonYes, Language::INGAME_LEAVE_YES, [this] { OnLeaveMatch(); });
    ShowNode(goLeaveConfirm, false);
}

// The back key again, like CANCEL, goes on with the match. The result panel
// leaves for the title only while its title button shows: the advert over
// it has its own way out.
void GameManager::OnBackKey()
{
    if (IsLeaveConfirmOpen())
        CloseLeaveConfirm();
    else if (IsInPlay())
        OpenLeaveConfirm();
    else if (state == State::end && localState == 1 && IsReachable(goGameEndButtonTitle))
        OnTitle();
}

bool GameManager::IsLeaveConfirmOpen() const { return goLeaveConfirm->ActiveSelf(); }

bool GameManager::IsInPlay() const { return state == State::start || (state == State::main && localState != 4); }

bool GameManager::IsReachable(const engine::NodeHandle& button) const
{
    const std::vector<engine::Node*> reachable = GetScene().ReachableButtons();
    return std::find(reachable.begin(), reachable.end(), button.Get()) != reachable.end();
}

// A card held at that moment goes back to its place in the row, as at a
// stall, so no drag is left half done under the question.
void GameManager::OpenLeaveConfirm()
{
    if (dragObject) {
        EndDrag();
        InitPositionHand(Data::PLAYER_TYPE_ME);
    }
    ShowNode(goLeaveConfirm, true);
    GetScene().HoldTime();
}

void GameManager::CloseLeaveConfirm()
{
    ShowNode(goLeaveConfirm, false);
    GetScene().ResumeTime();
}

// Counted exactly as a lost match; then the title comes back, with no
// advert and no thanks card.
void GameManager::OnLeaveMatch()
{
    CloseLeaveConfirm();
    if (MainManager::Instance()->sound == 1)
        SoundManager::Instance()->StopBgm();
    MatchResult::Record(MatchResult::Outcome::Lose, PlayCounts(MatchResult::Outcome::Lose), GetScene().Store());
    OnTitle();
}
