/*
 * Declares a layout controller that fits its two axes independently: the horizontal and vertical
 * layout callbacks share one routine, which takes axis 0 for the width and 1 for the height.
 */
#pragma once
// Sizes its own rectangle to what its layout elements (a text, a layout group) need.

#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine::ui {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _horizontal; }
    void set_horizontalFit(FitMode mode);
    FitMode verticalFit() const { return _vertical; }
    void set_verticalFit(FitMode mode);

    void SetLayoutHorizontal() override { HandleSelfFitting(0); }
    void SetLayoutVertical() override { HandleSelfFitting(1); }

protected:
    // The setters mark nothing while the component is inactive or disabled, so enabling has to ask
    // for the rebuild.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void HandleSelfFitting(int axis);
    void SetDirty();
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine::ui
