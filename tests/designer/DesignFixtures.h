#pragma once
// Design pages read from and written to record bytes, as the editor's loaders and savers do.
#include "RecordFixtures.h"
#include "d_stranka.h"

#include <gtest/gtest.h>

namespace designfix {

// Reads a page record (head included) into the page, which takes the stored name.
inline void Nacti(TdesignStranka& page, const QByteArray& bytes)
{
    fixtures::BytesReader in(bytes);
    if (!page.JePredloha()) {
        ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("str"));
        ASSERT_EQ(in.reader.ReadIdent(), QStringLiteral("jmn"));
        page.SetName(in.reader.ReadString());
    }
    page.NactiStranku(in.reader);
    EXPECT_TRUE(in.AtEnd()) << "the page read its record to the end";
}

// The page's record as the designer writes it.
inline QByteArray Zapis(TdesignStranka& page)
{
    return fixtures::Write([&page](TqxWriter& w) { page.UlozStranku(w); });
}

} // namespace designfix
