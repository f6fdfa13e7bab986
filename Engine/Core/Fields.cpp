/*
 * Holds the parts of describing values that need no template: the default walk over a list, the
 * check of its length, and the DescribeValue functions for plain values and vectors. The visitor
 * gets each value by reference and may replace it.
 */
#include "Engine/Core/Fields.h"

#include <utility>

#include "Engine/Core/Format.h"

namespace Engine {

namespace {

template <class Vector>
void DescribeVector(Fields& fields, Vector& vector) {
    // Going through an array gives vectors the row rules, so under shorthand a lone 2 fills a Vec3
    // with 2, 2, 2.
    std::array<float, Vector::length()> numbers;
    for (int axis = 0; axis < Vector::length(); ++axis) numbers[axis] = vector[axis];
    DescribeValue(fields, numbers);
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis];
}

}  // namespace

bool Fields::ExpectCount(std::size_t expected, std::size_t found) {
    if (found != expected) Reject(Format("expected {0} values, found {1}", expected, found));
    return found == expected;
}

void Fields::List(std::size_t size, FunctionRef<bool(std::size_t)>,
                  FunctionRef<void(std::size_t)> describeElement) {
    // The default asks for no resize and visits just the elements that exist.
    for (std::size_t index = 0; index < size; ++index) describeElement(index);
}

void DescribeValue(Fields& fields, bool& value) {
    fields.Value(value);
}

void DescribeValue(Fields& fields, int& value) {
    std::int64_t wide = value;
    fields.Value(wide);
    // The visitor may supply a number beyond int; the field then keeps its old value.
    if (!std::in_range<int>(wide)) return fields.Reject("the number is out of range");
    value = static_cast<int>(wide);
}

void DescribeValue(Fields& fields, std::int64_t& value) {
    fields.Value(value);
}

void DescribeValue(Fields& fields, float& value) {
    fields.Value(value);
}

void DescribeValue(Fields& fields, std::string& value) {
    fields.Value(value);
}

void DescribeValue(Fields& fields, Vec2& value) {
    DescribeVector(fields, value);
}

void DescribeValue(Fields& fields, Vec3& value) {
    DescribeVector(fields, value);
}

void DescribeValue(Fields& fields, Vec4& value) {
    DescribeVector(fields, value);
}

}  // namespace Engine
