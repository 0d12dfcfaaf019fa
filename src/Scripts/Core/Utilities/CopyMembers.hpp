#pragma once
// Field-for-field copies between two described records (BOOST_DESCRIBE_STRUCT), such as a
// REST reply row and the service model made from it:
//
//   InboxServiceOutput item = CopyMembers<InboxServiceOutput>(row);
//
// Every public member of the target takes the source's member of the same name; a target
// member the source does not have fails to compile, so a renamed field cannot go missing
// unnoticed. Members of the source that the target lacks are not read. Values are copied:
//   the same type (or an assignable one)         assigned
//   a described record into a described record   copied member by member, by these rules
//   a vector into a vector                        element by element, in order
//   an optional into an optional                  kept absent, or its value copied
//   an optional into a plain value                its value, or the value-initialised default

#include "Scripts/Core/Extensions/ListExtentions.hpp"

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace Mafia::Core::Utilities {

namespace detail {

constexpr bool SameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

template <class T>
using PublicMembers = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class T>
constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class TargetDescriptor>
struct NamedAs {
    template <class SourceDescriptor>
    using fn = std::bool_constant<SameName(TargetDescriptor::name, SourceDescriptor::name)>;
};

template <class To, class From>
void CopyValue(const From& from, To& to);

template <class To, class From>
void CopyRecord(const From& from, To& to) {
    using SourceMembers = PublicMembers<From>;
    boost::mp11::mp_for_each<PublicMembers<To>>([&](auto target) {
        using Target = decltype(target);
        constexpr std::size_t index = boost::mp11::mp_find_if_q<SourceMembers, NamedAs<Target>>::value;
        static_assert(index < boost::mp11::mp_size<SourceMembers>::value,
                      "the source record has no member of the target member's name");
        using Source = boost::mp11::mp_at_c<SourceMembers, index>;
        CopyValue(from.*Source::pointer, to.*Target::pointer);
    });
}

template <class To, class From>
void CopyValue(const From& from, To& to) {
    if constexpr (std::is_assignable_v<To&, const From&>) {
        to = from;
    } else if constexpr (IsDescribed<To> && IsDescribed<From>) {
        CopyRecord(from, to);
    } else if constexpr (IsVector<To>::value && IsVector<From>::value) {
        to.clear();
        to.reserve(from.size());
        for (const auto& element : from) CopyValue(element, to.emplace_back());
    } else if constexpr (IsOptional<To>::value && IsOptional<From>::value) {
        if (from) {
            CopyValue(*from, to.emplace());
        } else {
            to.reset();
        }
    } else if constexpr (IsOptional<From>::value) {
        if (from) {
            CopyValue(*from, to);
        } else {
            to = To{};
        }
    } else {
        static_assert(sizeof(To) == 0, "no copy between these member types");
    }
}

}  // namespace detail

template <class To, class From>
To CopyMembers(const From& from) {
    static_assert(detail::IsDescribed<To> && detail::IsDescribed<From>, "both records must be described");
    To to{};
    detail::CopyRecord(from, to);
    return to;
}

// Each element copied as CopyMembers does, in order.
template <class To, class From>
std::vector<To> CopyMembers(const std::vector<From>& from) {
    return Extensions::ListExtentions::Select(from, [](const From& element) { return CopyMembers<To>(element); });
}

}  // namespace Mafia::Core::Utilities
