#pragma once

#include "base/reflection/Members.h"

namespace Base {

/// A serialised field of `owner` as a member, from its descriptor alone. A number or a text reads as a copy; a record
/// or a container reads as itself, and keeps its owner alive. A nullable reads as none or as what a copy of it holds,
/// and is written from none, a number, a text or the serialised fields of a record.
Property DescribedField(const Type& owner, const Field& field);

}  // namespace Base
