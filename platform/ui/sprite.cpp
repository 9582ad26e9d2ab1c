/*
 * Builds and checks sprites, and converts their pixel rectangle into texture coordinates and
 * world-unit bounds. Create throws on bad arguments, whereas Awake logs them and falls back to
 * usable values where it can. The geometry methods go through Rect(), so a sprite without its own
 * rectangle follows the size of its texture.
 */
#include "platform/ui/sprite.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/render/texture2d.h"

namespace Engine {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, Engine::Rect rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
    if (!texture) throw ArgumentNullException("texture");
    if (rect.X() < 0 || rect.Y() < 0 || rect.Width() < 0 || rect.Height() < 0 ||
        rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height()))
        throw ArgumentException("The sprite's rect lies outside its texture.", "rect");
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) throw ArgumentException("pixelsPerUnit must be above 0.", "pixelsPerUnit");
    Ref<Sprite> s = Object::Create<Sprite>();
    s->texture_ = texture;
    // Goes through the setter because that also marks the rectangle as set; otherwise Rect() would
    // report the whole texture.
    s->Rect(rect);
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

void Sprite::Awake() {
    const String what = String("Sprite '") + Name() + String("': ");
    // The rectangle can't be checked without a texture's size, so this test comes first.
    if (!texture_) {
        Log::Error(what + String("it names no texture."));
        return;
    }
    if (hasRect_ && (rect_.X() < 0 || rect_.Y() < 0 || rect_.Width() < 0 || rect_.Height() < 0 ||
                     rect_.XMax() > static_cast<float>(texture_->Width()) ||
                     rect_.YMax() > static_cast<float>(texture_->Height()))) {
        Log::Error(what + String("the rect lies outside its texture; the whole texture is used."));
        // Clearing the flag is what makes Rect() fall back to the whole texture.
        hasRect_ = false;
        rect_ = Engine::Rect();
    }
    if (!(pixelsPerUnit_ > 0)) {
        Log::Error(what + String("PixelsPerUnit must be above 0; 100 is used."));
        pixelsPerUnit_ = 100.0f;
    }
}

Engine::Rect Sprite::Rect() const {
    if (hasRect_) return rect_;
    if (const Texture2D* t = texture_.Get()) return Engine::Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height()));
    return Engine::Rect();
}

Vector2 Sprite::Pivot() const {
    const Engine::Rect r = Rect();
    // The stored pivot is a fraction: (0.5, 0.5) in a 64 by 32 rectangle gives (32, 16) pixels.
    return Vector2(pivot_.X * r.Width(), pivot_.Y * r.Height());
}

Vector4 Sprite::OuterUV() const {
    const Texture2D* t = texture_.Get();
    if (t == nullptr) return Vector4(0, 0, 1, 1);
    const Engine::Rect r = Rect();
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    return Vector4(r.XMin() / w, r.YMin() / h, r.XMax() / w, r.YMax() / h);
}

Vector4 Sprite::InnerUV() const {
    const Texture2D* t = texture_.Get();
    if (t == nullptr) return Vector4(0, 0, 1, 1);
    const Engine::Rect r = Rect();
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    // The left and bottom borders are added and the right and top ones subtracted. In a texture
    // 100 wide, a rectangle from 20 to 60 with borders 5 and 10 gives u from 0.25 to 0.5.
    return Vector4((r.XMin() + border_.X) / w, (r.YMin() + border_.Y) / h, (r.XMax() - border_.Z) / w,
                   (r.YMax() - border_.W) / h);
}

Engine::Bounds Sprite::Bounds() const {
    const Engine::Rect r = Rect();
    const Vector2 size(r.Width() / pixelsPerUnit_, r.Height() / pixelsPerUnit_);
    // The origin is the pivot, so the centre moves the opposite way. At 200 pixels wide and 100
    // per unit the size is 2; a pivot of 0 puts the centre at 1, and the sprite spans 0 to 2.
    const Vector2 center((0.5f - pivot_.X) * size.X, (0.5f - pivot_.Y) * size.Y);
    return Engine::Bounds(Vector3(center.X, center.Y, 0), Vector3(size.X, size.Y, 0));
}

}  // namespace Engine
