#pragma once

namespace Platform {

class Object;
class TypeInfo;

// What a reference of the wanted type means when authored as pointing at target: the object
// itself when it fits; for an object, its first component of the wanted type (its Transform
// for Transform); for a component, its object. Null when nothing fits.
Object* FitReferenceTarget(Object& target, const TypeInfo& wanted);

}  // namespace Platform
