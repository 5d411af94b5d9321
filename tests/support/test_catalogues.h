// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tests of texts in another language read small catalogues of their own: their
// target compiles fixtures/<lang>.po into MZ_TEST_LOCALE_DIR. Each test starts as
// the program does under LANG=C, the tests' environment (the C library takes the
// desktop's locale and reads the catalogues), picks its language, and afterwards
// the language is the C locale's again.

#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "common/translate.h"

namespace mz::test {

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "");
        use_catalogues(MZ_TEST_LOCALE_DIR);
    }
    void TearDown() override {
        unsetenv("LANGUAGE");
        std::setlocale(LC_ALL, "C");
        textdomain(textdomain(nullptr));
    }
};

}  // namespace mz::test
