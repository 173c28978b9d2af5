#include <gtest/gtest.h>

#include "conjengine.h"
