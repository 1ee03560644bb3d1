#include "Scene.h"

#include "Animation.h"
#include "Behaviour.h"
#include "Resources.h"
#include "SceneInternals.h"
#include "TemplateLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
Scene* currentScene = nullptr;
}

Scene::Scene(Services services, Random random)
    : services(services)
    , random(std::move(random))
    , root(std::make_shared<Node>(*this, ""))
    , pointer(std::make_unique<PointerTracker>())
{
}

Scene::~Scene()
{
    // Routines go first, while their behaviours still exist; then the tree,
    // while the services its components release (audio voices) are still here.
    for (auto& entry : behaviours)
        if (entry.node.IsAlive())
            routines.StopOwnedBy(*entry.behaviour);
    behaviours.clear();
    root.reset();
    if (currentScene == this)
        currentScene = nullptr;
}

Scene* Scene::Current() { return currentScene; }

void Scene::SetCurrent(Scene* scene) { currentScene = scene; }

Node* Scene::CreateNode(std::string name, Node* parent)
{
    Node& above = parent ? *parent : *root;
    auto node = std::make_shared<Node>(*this, std::move(name));
    node->parent = &above;
    above.children.push_back(node);
    return node.get();
}

Node* Scene::Instantiate(std::string_view templatePath, Node* parent)
{
    const nlohmann::json& tree = services.resources.LoadTemplate(templatePath);
    Node* made
        = TemplateLoader::Build(*this, tree, parent ? *parent : *root, services.resources.Where(templatePath, ".json"));
    RunCreationSteps(*made);
    return made;
}

void Scene::LoadScene(std::string_view scenePath, const std::vector<std::string>& omit, const std::string& overrides)
{
    const nlohmann::json& file = services.resources.LoadTemplate(scenePath);
    std::vector<Node*> made
        = TemplateLoader::BuildScene(*this, file, omit, overrides, services.resources.Where(scenePath, ".json"));
    for (Node* node : made)
        RunCreationSteps(*node);
}

Node* Scene::FindByName(std::string_view name) const
{
    std::vector<const Node*> pending { root.get() };
    // Depth first, children in order: the same order as the hierarchy.
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node != root.get() && node->Name() == name)
            return const_cast<Node*>(node);
        for (size_t i = node->ChildCount(); i-- > 0;)
            pending.push_back(node->Child(i));
    }
    return nullptr;
}

void Scene::VisitComponents(const std::function<void(Component&)>& visit) const
{
    std::vector<NodeHandle> pending { NodeHandle(root.get()) };
    // Handles, not pointers: a visitor may destroy or create nodes.
    while (!pending.empty()) {
        Node* node = pending.back().Get();
        pending.pop_back();
        if (!node)
            continue;
        for (size_t i = 0; i < node->Components().size(); ++i)
            visit(*node->Components()[i]);
        for (size_t i = node->ChildCount(); i-- > 0;)
            pending.push_back(node->Child(i));
    }
}

void Scene::MoveLocal(Node& node, Vec3 target, double duration) { tweens.MoveLocal(node, target, duration, time); }

void Scene::RegisterInspectable(std::string name, std::function<void(FieldVisitor&)> visit)
{
    for (auto& [existing, holder] : inspectables)
        if (existing == name) {
            holder = std::move(visit);
            return;
        }
    inspectables.emplace_back(std::move(name), std::move(visit));
}

void Scene::VisitInspectables(
    const std::function<void(const std::string&, const std::function<void(FieldVisitor&)>&)>& visit) const
{
    for (auto& [name, holder] : inspectables)
        visit(name, holder);
}

void Scene::OnComponentAttached(Component& component, Node::CreationStep step)
{
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour)
        return;
    behaviours.push_back(BehaviourEntry { behaviour, component.GetNode().Handle() });
    if (step == Node::CreationStep::Run)
        behaviour->OnCreate();
}

void Scene::RunCreationSteps(Node& subtreeRoot)
{
    // Parents before children, in tree order, over the tree as it stands
    // now: nodes that a creation step adds run their own steps where they are
    // made, and one that a step destroys at once is skipped.
    std::vector<std::pair<NodeHandle, Behaviour*>> steps;
    std::vector<Node*> pending { &subtreeRoot };
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (auto& component : node->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
                steps.emplace_back(node->Handle(), behaviour);
        for (size_t i = node->ChildCount(); i-- > 0;)
            pending.push_back(node->Child(i));
    }
    for (auto& [node, behaviour] : steps)
        if (node.IsAlive())
            behaviour->OnCreate();
}

// --- frame -------------------------------------------------------------------

void Scene::RunFrame(double deltaSeconds, const InputState& frameInput)
{
    frameDelta = timeHeld ? 0.0 : deltaSeconds;
    time += frameDelta;
    ++frame;
    input = frameInput;
    clockRead = false;
    pointerPlan.Apply(input, camera);
    RunStartUpSteps();
    RunFrameSteps();
    DeliverPointer();
    tweens.Advance(time);
    AdvanceAnimations();
    routines.ResumeDue(time, frame);
    ApplyDestroys();
}

void Scene::RunStartUpSteps()
{
    // Behaviours added by a start-up step wait for the next frame. Entries are
    // only appended during a frame, so indices stay valid.
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (behaviours[i].started)
            continue;
        Node* node = behaviours[i].node.Get();
        if (!node || !node->ActiveInHierarchy())
            continue;
        behaviours[i].started = true;
        behaviours[i].behaviour->OnStartUp();
    }
}

void Scene::RunFrameSteps()
{
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (!behaviours[i].started)
            continue;
        Node* node = behaviours[i].node.Get();
        if (!node || !node->ActiveInHierarchy())
            continue;
        behaviours[i].behaviour->OnFrame();
    }
}

void Scene::AdvanceAnimations()
{
    // Animations play only while their node is active, so inactive subtrees
    // are skipped whole.
    animationsPlaying = false;
    std::vector<Node*> pending { root.get() };
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node->ActiveSelf())
            continue;
        if (node->Has(Node::EngineKind::Animation))
            for (auto& component : node->Components())
                if (auto* animation = EngineComponent<Animation>(*component)) {
                    animation->Advance(frameDelta);
                    animationsPlaying = animationsPlaying || animation->IsPlaying();
                }
        for (auto& child : node->children)
            pending.push_back(child.get());
    }
}

void Scene::ApplyDestroys()
{
    if (pendingDestroys.empty())
        return;
    // A destroyed node takes its subtree as it stands at the end of the frame.
    std::vector<NodeHandle> destroying;
    destroying.swap(pendingDestroys);
    for (auto& handle : destroying) {
        Node* node = handle.Get();
        if (!node)
            continue;
        Forget(*node);
        RemoveNow(*node);
    }
    PruneBehaviours();
}

void Scene::RemoveNow(Node& node)
{
    // The owner dies here, and with it the subtree and its components.
    node.Unlink().reset();
}

void Scene::Forget(Node& subtree)
{
    for (auto& component : subtree.Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            routines.StopOwnedBy(*behaviour);
    for (auto& child : subtree.children)
        Forget(*child);
}

void Scene::PruneBehaviours()
{
    std::erase_if(behaviours, [](const BehaviourEntry& entry) { return !entry.node.IsAlive(); });
}

} // namespace engine
