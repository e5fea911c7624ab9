#include "qxAdvancedFormUnit.h"

#include "QtPrinters.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(TqxAdvancedForm, DefaultsOfANewForm)
{
    TqxAdvancedForm form;
    EXPECT_EQ(form.FormPosition(), fpCustom);
    EXPECT_EQ(form.FormSize(), fsCustom);
    EXPECT_EQ(form.FormShape(), fshpRectangle);
    EXPECT_EQ(form.FormBackground(), fbSingleColor);
    EXPECT_TRUE(form.BackgroundBitmap().IsEmpty());
    EXPECT_TRUE(form.BackgroundGradient().SameValues(TGradient()));
    EXPECT_EQ(form.UserMoveFormStyle(), umfTitle);
    EXPECT_EQ(form.Slope(), 25);
    EXPECT_TRUE(form.Moveable());
    EXPECT_TRUE(form.ShowTitle());
    EXPECT_EQ(form.UpdateCount(), 0);
    EXPECT_EQ(form.BorderStyle(), bsSizeable);
}
