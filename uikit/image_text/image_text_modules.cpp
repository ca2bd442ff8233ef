/*
 * Implements the pooled character image: its setup once when a pool makes it, its sprite, size and
 * colour, and its moves between a printer's row and its pool. The image and the punctuation part
 * are optional, and the methods skip whichever is absent.
 */
#include "uikit/image_text/image_text_modules.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<PunctuationControlModule> kPunctuationControlModule;
const RegisterComponent<ImageTextModuleOnCanvas> kImageTextModuleOnCanvas;
const RegisterComponent<ThemeModule> kThemeModule;
const RegisterComponent<ImageTextModule> kImageTextModule;

}  // namespace

void ImageTextModuleOnCanvas::Describe(Fields& fields) {
    fields("_imageText", _imageText)("_characterType", _characterType)("_pivot", _pivot);
    fields("_punctuationControlModule", _punctuationControlModule);
}

// Reads the character type and the pivot, so both must be set before it runs.
void ImageTextModuleOnCanvas::Init() {
    _rtf = GetRect();
    if (!_punctuationControlModule) return;
    _punctuationControlModule->Init();
    const bool isMark = _characterType == CharacterType::Period || _characterType == CharacterType::Comma;
    _punctuationControlModule->SetPivot(isMark ? Vec2(0.5f) : _pivot);
}

void ImageTextModuleOnCanvas::SetSpriteToImage(const Asset<Sprite>& sprite) {
    if (_imageText) _imageText->SetSprite(sprite);
    if (sprite) Object().Name = sprite->Name();
}

void ImageTextModuleOnCanvas::SetImageSize(Vec2 size) {
    GetRect().SetSize(size);
    if (!_punctuationControlModule) return;
    _punctuationControlModule->SetSize(size);
    // Puts the mark back in the centre, which undoes SetProperYPos; a lowering has to follow the
    // sizing, whose height it also uses.
    _punctuationControlModule->GetRect().SetAnchoredPosition(Vec2(0));
}

void ImageTextModuleOnCanvas::SetColor(Color color) const {
    if (_imageText) _imageText->SetColor(color);
}

void ImageTextModuleOnCanvas::SetParent(Ref<SceneObject> parent) {
    Object().SetParent(parent, Keep::LocalPose);
    GetTransform().SetLocalScale(Vec3(1));
}

void ImageTextModuleOnCanvas::ReturnToPool() {
    if (OwnPool) OwnPool->Return(*this);
}

// Only lets go of the references and destroys nothing itself; SetColor and SetImageSize then pass
// over the dropped parts.
void ImageTextModuleOnCanvas::OnTerminate() {
    _imageText = nullptr;
    _initParent = nullptr;
    _rtf = nullptr;
    _punctuationControlModule = nullptr;
}

}  // namespace Tallowick::UI
