#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Scene.h"

// The cache behind MainManager::Instance, SoundManager::Instance and
// GameRecordManager::Instance: the instance together with a handle to its
// node, so that once the node is gone the live scene is searched again
// instead of answering a destroyed object.
template <class T> class SingleInstance {
public:
    T* Get()
    {
        if (cached && node)
            return cached;
        engine::Scene* scene = engine::Scene::Current();
        cached = scene ? scene->FindFirst<T>() : nullptr;
        node = cached ? cached->GetNode().Handle() : engine::NodeHandle();
        return cached;
    }
    void Reset()
    {
        cached = nullptr;
        node.Reset();
    }

private:
    T* cached = nullptr;
    engine::NodeHandle node;
};
