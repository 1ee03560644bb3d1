/*
 * Copies a node subtree in three passes: first the nodes with their components and fields, then
 * the references between them, then the creation steps. The first pass fills a list of original
 * and copy pairs, which the second uses to redirect handles. Creation steps are deferred until
 * last, so that behaviours start with the whole copy in place and its references already settled.
 */
#include "Node.h"

#include "ComponentRegistry.h"
#include "Diagnostics.h"
#include "FieldVisitor.h"
#include "Scene.h"

#include <iostream>

namespace engine {

namespace {

// Points the node references of a copied component that lead into the
// original subtree at the matching nodes of the copy (a card's own child
// stays its own child in the clone); references to outside nodes are kept.
class ReferenceRemap : public FieldVisitor {
public:
    explicit ReferenceRemap(const std::vector<std::pair<const Node*, Node*>>& copies)
        : copies(copies)
    {
    }

    bool Writing() const override { return true; }
    // Fields that hold no node keep the values the copy already has.
    void Field(std::string_view, bool&) override { }
    void Field(std::string_view, int&) override { }
    void Field(std::string_view, float&) override { }
    void Field(std::string_view, double&) override { }
    void Field(std::string_view, std::string&) override { }
    void Field(std::string_view, Vec2&) override { }
    void Field(std::string_view, Vec3&) override { }
    void Field(std::string_view, Color&) override { }
    void Field(std::string_view, NodeHandle& value) override { Remap(value); }
    void Field(std::string_view, std::vector<int>&) override { }
    void Field(std::string_view, std::vector<std::string>&) override { }
    void Field(std::string_view, std::vector<NodeHandle>& value) override
    {
        for (auto& handle : value)
            Remap(handle);
    }
    void EnumField(std::string_view, int&, std::span<const std::string_view>) override { }

private:
    void Remap(NodeHandle& handle) const
    {
        const Node* target = handle.Get();
        // An empty handle matches no original and stays empty. If A has child B, a handle to B on
        // the copy of A now leads to the copy of B.
        for (auto& [original, copy] : copies)
            if (original == target) {
                handle = copy;
                return;
            }
    }
    const std::vector<std::pair<const Node*, Node*>>& copies;
};

} // namespace

Node* Node::Clone()
{
    // The copy needs a parent to hang under, so the root answers nullptr.
    if (!parent)
        return nullptr;
    std::vector<std::pair<const Node*, Node*>> copies;
    Node* copy = CopyUnder(*parent, copies);
    ReferenceRemap remap(copies);
    // This waits for the full list, because a handle may lead to a node that was copied later than
    // its holder.
    for (auto& [original, made] : copies)
        for (auto& component : made->components)
            component->VisitFields(remap);
    scene.RunCreationSteps(*copy);
    return copy;
}

Node* Node::CopyUnder(Node& newParent, std::vector<std::pair<const Node*, Node*>>& copies) const
{
    Node* copy = scene.CreateNode(name, &newParent);
    // Noted before the children are copied, so parents precede their descendants in the list.
    copies.emplace_back(this, copy);
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->size = size;
    copy->activeSelf = activeSelf;
    copy->drawOnTop = drawOnTop;
    copy->templateFile = templateFile;
    for (auto& component : components) {
        // The component may make its own empty twin; otherwise the registry makes one by type
        // name. If neither can, the copy goes on without that component and the loss is logged.
        std::unique_ptr<Component> twin = component->CreateEmpty();
        if (!twin)
            twin = scene.Registry().Create(component->TypeName());
        if (!twin) {
            std::cerr << Diagnostics::Prefix() << "cannot copy component " << component->TypeName() << " of node \""
                      << Path() << "\"\n";
            continue;
        }
        twin->CopyFieldsFrom(*component);
        // Attach also rebuilds the copy's type bits, which is why they are not copied above.
        copy->Attach(std::move(twin), CreationStep::Defer);
    }
    for (auto& child : children)
        child->CopyUnder(*copy, copies);
    return copy;
}

} // namespace engine
