// The small pieces every tag composer is made of. Plain functions over text: no widget, no
// global. An attribute is written only when its value, trimmed of blanks, is not empty.
#pragma once

#include "platform/Utiles.h"

#include <QString>

// " NAME=\"value\"" with the trimmed value; a double quote typed in the value is written as
// &quot; so that it cannot end the attribute. Empty when the trimmed value is empty.
QString quotedAttribute(const QString &name, const QString &value);
// An attribute written unquoted: " NAME=value" with the trimmed value, bare when it can stand
// so, and in double quotes (a double quote inside as &quot;) when it holds a blank, a quote,
// "<", ">", "=" or "`", so that what is typed can neither end the attribute nor the tag. Empty
// when the trimmed value is empty.
QString plainAttribute(const QString &name, const QString &value);
// " WIDTH=value" written as plainAttribute() writes it, with "%" after the trimmed value for a
// percentage. Empty when the trimmed value is empty: "%" goes only with a width.
QString widthAttribute(const QString &width, bool percentage);
// " WORD" for a checked box, empty otherwise.
QString wordIf(bool checked, const QString &word);

// Variant marks appended to a dialog's caption.
inline const QString html3CaptionMark = QStringLiteral("     [HTML 3.0]");
inline const QString netscapeCaptionMark = QStringLiteral("   [N]");
inline const QString multimediaCaptionMark = QStringLiteral("   [M]");
inline const QString extensionCaptionMark = QStringLiteral(" [Netscape Extension]");
// The mark a mode code puts on a caption: "3", "N" and "M"; empty for any other code.
QString captionMarkFor(const QString &code);
