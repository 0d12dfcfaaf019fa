#pragma once
// The factories of the standard boxes: each makes a new box from its template, injected.

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Presentation/Main/Dialogs/PromptDialog.hpp"
#include "engine/Container.hpp"

#include <stdexcept>
#include <string>

namespace Mafia::Services::Dialogs {

class IMessageBoxFactory {
public:
    virtual ~IMessageBoxFactory() = default;
    virtual Presentation::Main::Dialogs::MessageBox& Create() = 0;
};
class IProgressDialogFactory {
public:
    virtual ~IProgressDialogFactory() = default;
    virtual Presentation::Main::Dialogs::ProgressDialog& Create() = 0;
};
class IPromptDialogFactory {
public:
    virtual ~IPromptDialogFactory() = default;
    virtual Presentation::Main::Dialogs::PromptDialog& Create() = 0;
};

// A template whose root lacks T is a composition fault: Create throws std::logic_error
// (the made object is destroyed).
template <class T, class I>
class TemplateFactory final : public I {
public:
    TemplateFactory(engine::DiContainer& container, engine::Prefab prefab) : _factory(container, std::move(prefab)) {}
    T& Create() override {
        T* made = _factory.Create();
        if (!made) throw std::logic_error("The template of " + engine::ShortTypeName(typeid(T)) + " has no such component");
        return *made;
    }

private:
    engine::PrefabFactory<T> _factory;
};

using MessageBoxFactory = TemplateFactory<Presentation::Main::Dialogs::MessageBox, IMessageBoxFactory>;
using ProgressDialogFactory = TemplateFactory<Presentation::Main::Dialogs::ProgressDialog, IProgressDialogFactory>;
using PromptDialogFactory = TemplateFactory<Presentation::Main::Dialogs::PromptDialog, IPromptDialogFactory>;

}  // namespace Mafia::Services::Dialogs
