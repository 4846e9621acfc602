/*
 * Fills the member table of one type while a Reflect chain runs. The constructor picks the table,
 * and the Add functions append to it in call order, stamping each member with the current
 * `public_`. Instantiations of a generic method are gathered under a definition that has no body.
 * Lookups later read these tables through Reflection.
 */
#include "base/reflection/Reflect.h"

#include <algorithm>

#include "base/reflection/Reflection.h"
#include "base/types/TypeRegistry.h"

namespace Base {

Method MethodBinding::OnTarget(Method method) {
    if (method.parameters.empty()) throw ArgumentError(method.name + " must take its object first");
    method.isStatic = false;
    method.parameters.erase(method.parameters.begin());
    // A static method taking (Counter, int) is then listed as taking (int); invoked with {5}, it
    // passes {target, 5} to the old body. `arguments` is taken by value because it is changed
    // here.
    method.body = [body = std::move(method.body)](const Object& target, Objects arguments) {
        arguments.insert(arguments.begin(), target);
        return body({}, arguments);
    };
    return method;
}

// The first registration writes to the real table, a repeat to a throwaway one. `discarded_` must
// be initialised before `table_`, and both before `registered` is set, or the first would look
// like a repeat.
TableWriter::TableWriter(const Type& type, std::string_view library)
    : type_(type),
      discarded_(Reflection::EditTable(type).registered ? std::make_shared<MemberTable>() : nullptr),
      table_(discarded_ ? *discarded_ : Reflection::EditTable(type)) {
    table_.registered = true;
    if (!library.empty()) TypeRegistry::Add(type, library);
}

void TableWriter::SetDefinition(const Type& definition, Types typeArguments, std::string_view library) {
    TypeRegistry::Add(definition, library);
    // Goes to the definition's real table even on a repeat, which stores the same pointer under
    // the same key again.
    Reflection::EditTable(definition).instantiations[typeArguments] = &type_;
    table_.definition = &definition;
    table_.typeArguments = std::move(typeArguments);
}

void TableWriter::AddConstructor(Method constructor) {
    constructor.isPublic = public_;
    table_.constructors.push_back(std::move(constructor));
}

void TableWriter::AddMethod(Method method) {
    method.isPublic = public_;
    if (method.typeArguments.empty()) return table_.methods.push_back(std::move(method));

    // A second instantiation with the same type arguments is of another overload, and so of another definition.
    const auto defines = [&](const Method& listed) {
        return listed.IsGeneric() && listed.name == method.name && listed.isStatic == method.isStatic &&
               listed.marker == method.marker && listed.parameters.size() == method.parameters.size() &&
               std::ranges::count(listed.instantiations, method.typeArguments, &Method::typeArguments) == 0;
    };
    // Registering <int>, <string> and <int> again under one name and parameter count gives two
    // definitions, {int, string} and {int}.
    auto definition = std::ranges::find_if(table_.methods, defines);
    if (definition == table_.methods.end()) {
        // The definition lists placeholders, which keep only the number of parameters. Its body
        // stays empty, so invoking it raises until MakeGeneric has chosen an instantiation.
        const Types open(method.parameters.size(), &TypeOf<GenericParameter>());
        table_.methods.push_back({{method.name, method.isStatic, public_, open}, {}, method.marker});
        // `push_back` may have moved the vector, so the iterator is taken afresh.
        definition = table_.methods.end() - 1;
    }
    definition->instantiations.push_back(std::move(method));
}

void TableWriter::AddProperty(Method getter, Method setter) {
    // Parameters left on a getter are indices, which makes it an indexer. FindIndexer starts from
    // this name; a later indexer replaces it.
    if (!getter.parameters.empty()) table_.defaultMember = getter.name;
    table_.properties.push_back(MakeProperty(std::move(getter), std::move(setter)));
}

void TableWriter::AddField(Method getter, Method setter) {
    table_.fields.push_back(MakeProperty(std::move(getter), std::move(setter)));
}

void TableWriter::SetInvocationList(std::function<std::vector<Method>(const Object& held)> list) {
    // Needs a field to have been added before. The getter is copied into the callable, so later
    // growth of `fields` does not matter.
    Property& field = table_.fields.back();
    field.invocationList = [getter = field.getter, list = std::move(list)](const Object& target) {
        return list(getter.Invoke(target, {}));
    };
}

Property TableWriter::MakeProperty(Method getter, Method setter) const {
    // Copies the name and indices before the getter is moved from on the next line.
    Member member{getter.name, getter.isStatic, public_, getter.parameters};
    return {std::move(member), std::move(getter), std::move(setter)};
}

}  // namespace Base
