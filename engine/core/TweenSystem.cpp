#include "TweenSystem.h"

#include "Node.h"

#include <algorithm>

namespace engine {

namespace {

double EaseOut(double progress) { return 1.0 - (1.0 - progress) * (1.0 - progress); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

} // namespace

void TweenSystem::MoveLocal(Node& node, Vec3 target, double duration, double now)
{
    const Tween tween { node.Handle(), node.WorldPosition(), target, now, duration };
    const auto running
        = std::find_if(tweens.begin(), tweens.end(), [&](const Tween& t) { return t.node.Get() == &node; });
    if (running != tweens.end())
        *running = tween;
    else
        tweens.push_back(tween);
}

void TweenSystem::Cancel(const Node& node)
{
    std::erase_if(tweens, [&](const Tween& t) { return t.node.Get() == &node; });
}

bool TweenSystem::IsMoving(const Node& node) const
{
    return std::any_of(tweens.begin(), tweens.end(), [&](const Tween& t) { return t.node.Get() == &node; });
}

// The start point is turned into the node's current parent space at every
// step, so a card re-parented onto a pile mid-flight still lands on the
// target relative to the pile. Setting a position calls nothing back, so the
// list cannot change under the loop.
void TweenSystem::Advance(double now)
{
    std::erase_if(tweens, [now](const Tween& tween) {
        Node* node = tween.node.Get();
        if (!node)
            return true;
        if (tween.duration <= 0.0 || now >= tween.start + tween.duration) {
            node->SetLocalPosition(tween.target);
            return true;
        }
        const Node* parent = node->Parent();
        const Vec3 fromLocal = parent ? parent->WorldToLocal(tween.fromWorld) : tween.fromWorld;
        const double progress = (now - tween.start) / tween.duration;
        node->SetLocalPosition(Lerp(fromLocal, tween.target, float(EaseOut(progress))));
        return false;
    });
}

} // namespace engine
