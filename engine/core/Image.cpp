#include "Image.h"

#include "FieldVisitor.h"
#include "Node.h"
#include "Scene.h"

namespace engine {

void Image::SetNativeSize()
{
    // A missing picture keeps the rectangle (the loader has already said
    // which file is missing).
    Picture loaded = GetScene().GetResources().LoadPicture(picture);
    if (loaded.IsValid())
        GetNode().SetSize({ static_cast<float>(loaded.width), static_cast<float>(loaded.height) });
}

void Image::VisitFields(FieldVisitor& v)
{
    v.Field("picture", picture);
    v.Field("color", color);
    v.Field("takesInput", takesInput);
}

} // namespace engine
