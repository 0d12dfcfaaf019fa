#pragma once
// Sizes given by hand to a layout group's child: min, preferred and flexible per axis
// (negative: not set), or left out of the parent's layout altogether (ignoreLayout).
// Its layoutPriority (1) beats the sizes that texts and images report (0).

#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine::ui {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void set_ignoreLayout(bool value) { Set(_ignoreLayout, value); }
    float minWidth() const override { return _minWidth; }
    void set_minWidth(float value) { Set(_minWidth, value); }
    float minHeight() const override { return _minHeight; }
    void set_minHeight(float value) { Set(_minHeight, value); }
    float preferredWidth() const override { return _preferredWidth; }
    void set_preferredWidth(float value) { Set(_preferredWidth, value); }
    float preferredHeight() const override { return _preferredHeight; }
    void set_preferredHeight(float value) { Set(_preferredHeight, value); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void set_flexibleWidth(float value) { Set(_flexibleWidth, value); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void set_flexibleHeight(float value) { Set(_flexibleHeight, value); }
    int layoutPriority() const override { return _layoutPriority; }
    void set_layoutPriority(int value) { Set(_layoutPriority, value); }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    // Queues a rebuild of the layout this element takes part in.
    void MarkDirty();

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace engine::ui
