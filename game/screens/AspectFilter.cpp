/*
 * Formats the shape's size and computed aspect as one line of text.
 */
#include "game/screens/AspectFilter.h"

#include "framework/core/String.h"

std::string AspectFilter::ToString() const {
  return Pelk::String::format("Width: {0}, Height: {1}, Aspect: {2}", width, height, Aspect());
}
