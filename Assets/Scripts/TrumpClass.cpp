#include "CardName.h"
#include "Data.h"
#include "GameManager.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* PICTURE_FOLDER = "Trumps/";
constexpr const char* CARD_TEMPLATE = "Trumps/trump";

} // namespace

GameManager::TrumpClass::TrumpClass(engine::Node& p)
    : trumpFaceDownName("z01")
    , p(&p)
{
    for (int i = 0; i < Data::TRUMP_MAX; ++i)
        trumpFileName[static_cast<size_t>(i)] = CardName::Of(i);
}

// The previous match's cards have already been destroyed by the set-up; the
// list only forgets them here.
void GameManager::TrumpClass::Init(const std::string& parent)
{
    // The order starts as the identity, so position i holds card i until Shuffle runs.
    trumpForGame.resize(trumpFileName.size());
    for (size_t i = 0; i < trumpForGame.size(); ++i)
        trumpForGame[i] = static_cast<int>(i);
    trumpMaterial.clear();
    // The nodes must exist before the next two calls: SetParent counts by the name table but
    // indexes the node list.
    CreateTrump();
    SetParent(parent);
    SetSpriteForFaceDown();
}

void GameManager::TrumpClass::CreateTrump()
{
    engine::Scene& scene = p->GetScene();
    for (const std::string& name : trumpFileName) {
        engine::Node* card = scene.Instantiate(CARD_TEMPLATE);
        card->SetWorldPosition({ 0.0f, 0.0f, 0.0f });
        card->SetLocalRotation(0.0f);
        card->SetLocalScale({ 1.0f, 1.0f, 1.0f });
        card->SetName(name);
        trumpMaterial.push_back(card);
    }
}

void GameManager::TrumpClass::SetParent(const std::string& parent)
{
    for (size_t no = 0; no < trumpFileName.size(); ++no)
        SetParent(static_cast<int>(no), parent);
}

void GameManager::TrumpClass::SetParent(int no, const std::string& parent) { Material(no)->SetParent(p->Find(parent)); }

// The partner of each exchange is drawn from the whole deck, not only from
// the cards not yet visited, and position 0 moves only as a partner: this is
// the deal order the game has always had.
void GameManager::TrumpClass::Shuffle(int times)
{
    // The list must not be empty, or size() - 1 would wrap. Each pass takes one draw for every k
    // from the last down to 1, so changing the loop also changes what a seeded generator yields
    // afterwards.
    engine::Random& random = p->GetScene().Rng();
    for (int pass = 0; pass < times; ++pass)
        for (size_t k = trumpForGame.size() - 1; k >= 1; --k) {
            const int r = random.Range(0, Data::TRUMP_MAX);
            std::swap(trumpForGame[k], trumpForGame[static_cast<size_t>(r)]);
        }
    // Runs even when `times` is 0, so the names match the order in any case.
    Rename();
}

void GameManager::TrumpClass::Rename()
{
    // If position 0 holds 5, node 0 takes the name trumpFileName[5], and GetTrumpNumber on that
    // name gives 5 back.
    for (size_t no = 0; no < trumpMaterial.size(); ++no)
        Material(static_cast<int>(no))
            ->SetName(trumpFileName[static_cast<size_t>(GetTrumpForGame(static_cast<int>(no)))]);
}

int GameManager::TrumpClass::GetTrumpForGame(int no) const { return trumpForGame[static_cast<size_t>(no)]; }

// The name table holds the card names in index order, so the entry that
// holds a name is the index the name stands for. Bounded by the node count,
// so before the first deal no name is a card; and by the name table too,
// which the node count never exceeds in a match.
int GameManager::TrumpClass::GetTrumpNumber(const std::string& trumpName) const
{
    const int index = CardName::IndexOf(trumpName);
    const size_t bound = std::min(trumpMaterial.size(), trumpFileName.size());
    return index >= 0 && static_cast<size_t>(index) < bound ? index : -1;
}

// Turning a card face up keeps the size the back gave it.
engine::Node& GameManager::TrumpClass::ChangeSprite(engine::Node& obj, int no)
{
    ShowPicture(obj, trumpFileName[static_cast<size_t>(no)], false);
    return obj;
}

// `no` picks the node and `type` the picture, so a node can show a card other than its own number.
void GameManager::TrumpClass::SetSprite(int no, int type)
{
    ShowPicture(*Material(no), trumpFileName[static_cast<size_t>(type)], true);
}

void GameManager::TrumpClass::SetSprite(int no) { SetSprite(no, no); }

void GameManager::TrumpClass::SetSprite()
{
    for (size_t no = 0; no < trumpMaterial.size(); ++no)
        SetSprite(static_cast<int>(no));
}

void GameManager::TrumpClass::SetSpriteForFaceDown()
{
    for (size_t no = 0; no < trumpMaterial.size(); ++no)
        SetSpriteForFaceDown(static_cast<int>(no));
}

void GameManager::TrumpClass::SetSpriteForFaceDown(int no) { ShowPicture(*Material(no), trumpFaceDownName, true); }

void GameManager::TrumpClass::InitTrumpForGameStart()
{
    for (size_t no = 0; no < trumpMaterial.size(); ++no)
        InitTrumpForGameStart(static_cast<int>(no));
}

// Alpha 0 hides the card without touching its picture or its active state; OpenTrump brings it
// back with alpha 1.
void GameManager::TrumpClass::InitTrumpForGameStart(int no) { SetColor(*Material(no), 1.0f, 1.0f, 1.0f, 0.0f); }

void GameManager::TrumpClass::OpenTrump(int no) { SetColor(*Material(no), 1.0f, 1.0f, 1.0f, 1.0f); }

// Also undoes a tint set by the overload with r, g and b, since OpenTrump writes full white.
void GameManager::TrumpClass::ChangeColorTrump()
{
    for (size_t no = 0; no < trumpMaterial.size(); ++no)
        OpenTrump(static_cast<int>(no));
}

void GameManager::TrumpClass::ChangeColorTrump(int no, float r, float g, float b)
{
    SetColor(*Material(no), r, g, b, 1.0f);
}

void GameManager::TrumpClass::SetPosition(int no, float x, float y) { Material(no)->SetLocalPosition({ x, y, 0.0f }); }

const std::vector<engine::NodeHandle>& GameManager::TrumpClass::GetTrumpMaterial() const { return trumpMaterial; }

const std::string& GameManager::TrumpClass::GetTrumpFileName(int no) const
{
    return trumpFileName[static_cast<size_t>(no)];
}

engine::Node* GameManager::TrumpClass::GetTrump(int no) const { return Material(GetTrumpForGame(no)); }

void GameManager::TrumpClass::ShowPicture(engine::Node& card, const std::string& name, bool nativeSize)
{
    engine::Image* image = card.GetComponent<engine::Image>();
    // The picture goes in before SetNativeSize, which takes the size from the current picture. The
    // node must carry an Image, as the pointer is used unchecked.
    image->SetPicture(PICTURE_FOLDER + name);
    if (nativeSize)
        image->SetNativeSize();
}

void GameManager::TrumpClass::SetColor(engine::Node& card, float r, float g, float b, float a)
{
    card.GetComponent<engine::Image>()->SetColor({ r, g, b, a });
}

// No bounds check: `no` must be from 0 to one less than the node count, and before Init there are
// no nodes at all.
engine::Node* GameManager::TrumpClass::Material(int no) const { return trumpMaterial[static_cast<size_t>(no)].Get(); }
