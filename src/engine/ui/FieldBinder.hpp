#pragma once
// Binding a view's fields to the objects of its layout, by name and type.
//
//   class LoginView : public engine::Component, public engine::ui::IBindable {
//       void BindFields(engine::ui::FieldBinder& b) override {
//           b.Bind("submit", _submitButton);       // the descendant named "submit", its Button
//           b.Bind("Form/userName", _userName);    // or a path below the view
//           b.BindOptional("caption", _caption);   // may be missing, must have the type when present
//       }
//       engine::ui::Button* _submitButton = nullptr;
//       ...
//   };
//
// A name without '/' finds the shallowest descendant of that name (two at the same depth
// are ambiguous); a path is followed from the view's object, or else from the descendant
// its first segment names ("Form/submit" finds "Form" anywhere below, then its "submit");
// "." is the view's object.
// Layouts bind every view they declare when they are instantiated; each failure is one
// error text naming the layout, the view's field and what was missing or mistyped.

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::ui {

class FieldBinder;

// A view whose fields come from its layout.
class IBindable {
public:
    virtual ~IBindable() = default;
    virtual void BindFields(FieldBinder& binder) = 0;
};

// Finds an object below `root` by name or path (see above); null with `error` set when not.
GameObject* FindInLayout(GameObject& root, std::string_view nameOrPath, std::string& error);

class FieldBinder {
public:
    FieldBinder(GameObject& viewObject, std::string layoutName, std::string viewName);

    template <class T>
    void Bind(std::string_view name, T*& field) {
        field = Locate<T>(name, true);
    }
    template <class T>
    void Bind(std::string_view name, Ref<T>& field) {
        T* p = Locate<T>(name, true);
        field = p ? MakeRef(*p) : Ref<T>();
    }
    template <class T>
    void BindOptional(std::string_view name, T*& field) {
        field = Locate<T>(name, false);
    }
    template <class T>
    void BindOptional(std::string_view name, Ref<T>& field) {
        T* p = Locate<T>(name, false);
        field = p ? MakeRef(*p) : Ref<T>();
    }

    const std::vector<std::string>& errors() const { return _errors; }
    bool ok() const { return _errors.empty(); }
    GameObject& viewObject() const { return _view; }

private:
    template <class T>
    T* Locate(std::string_view name, bool required) {
        GameObject* object = LocateObject(name, required);
        if (!object) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            if (auto* c = object->GetComponent<T>()) return c;
            // Appended piece by piece: g++ 12 warns falsely about a literal put before a temporary string.
            std::string what = "'";
            what += object->path();
            what += "' has no ";
            what += TypeName(typeid(T));
            what += " (it has ";
            what += Components(*object);
            what += ")";
            Fail(name, what);
            return nullptr;
        }
    }
    GameObject* LocateObject(std::string_view name, bool required);
    void Fail(std::string_view field, const std::string& what);
    static std::string TypeName(const std::type_info& type);
    static std::string Components(const GameObject& object);

    GameObject& _view;
    std::string _layout;
    std::string _viewName;
    std::vector<std::string> _errors;
};

}  // namespace engine::ui
