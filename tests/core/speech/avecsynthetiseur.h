// The tests that hear the system's espeak-ng: skipped where it is not installed.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "speech/synthese.h"

class AvecSynthetiseur : public testing::Test {
  protected:
    void SetUp() override {
        trouve_ = Synthetiseur::Trouver();
        if (!trouve_) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    }
    const Synthetiseur& S() const { return *trouve_; }

  private:
    std::optional<Synthetiseur> trouve_;
};
