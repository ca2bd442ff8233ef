#pragma once

#include <memory>

#include "foundation/pools/object_pool.h"
#include "uikit/image_text/image_text_setting.h"

namespace Tallowick::UI {

/// A component that pools copies of a template, for one value of `TEnum`, as one character of one theme.
template <class T, class TEnum>
class BaseObjectPool : public Component {
public:
    /// Makes the first copies under the parent, or under this object. Once only; without a template it stays unmade.
    virtual void Init() {
        if (_isInit) return;
        if (!_templateTarget) return Log::Error("BaseObjectPool Init Error, _templateTarget is null");
        if (!_parent) _parent = Object();
        // Each copy is prepared when it is made, also when the pool grows later.
        const auto generate = [this, prototype = _templateTarget](const Ref<T>&) {
            const Ref<T> item = prototype.Instantiate(_parent);
            OnInit(item);
            return item;
        };
        _pool = std::make_unique<ObjectPool<T>>(nullptr, generate, _createCount);
        _templateTarget = {};
        _isInit = true;
    }
    /// The template at the settings' path of one character.
    virtual void SetTemplateTarget() {
        const Asset<ImageTextSetting> setting = ImageTextSetting::Instance();
        if (setting) _templateTarget = Template<T>::Load(setting->BaseImageTextTemplatePath());
    }
    void SetParent(Ref<SceneObject> parent) { _parent = parent; }
    void SetCapacity(int count) { _createCount = count; }
    void SetEnumType(TEnum type) { _enumType = type; }
    TEnum EumType() const { return _enumType; }
    bool IsInit() const { return _isInit; }

    /// A copy, made when none is free; empty, after an error line, before `Init`.
    Ref<T> Get() {
        if (!_pool) {
            Log::Error("_pool is null");
            return nullptr;
        }
        return _pool->Get();
    }
    void Return(const Ref<T>& item) {
        if (_pool) _pool->Return(item);
    }
    void ReturnAll() {
        if (_pool) _pool->ReturnAll();
    }
    /// Destroys every copy.
    void Clear() {
        if (_pool) _pool->Clear();
    }
    void Release() {
        _parent = nullptr;
        Clear();
    }

protected:
    /// Prepares a new copy.
    virtual void OnInit(const Ref<T>& item) = 0;

    Template<T> _templateTarget;
    Ref<SceneObject> _parent;
    int _createCount = 0;  ///< Copies made at once.
    bool _isInit = false;
    TEnum _enumType{};
    std::unique_ptr<ObjectPool<T>> _pool;
};

}  // namespace Tallowick::UI
