#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

// The papers known by name, in the order every list shows them. Qt's page sizes hold their
// names ("A4", "Letter") and their millimetres.
inline constexpr std::array<QPageSize::PageSizeId, 4> NamedPapers{QPageSize::A4, QPageSize::Letter,
                                                                  QPageSize::Legal, QPageSize::A3};

// The named paper, in any case ("letter" is Letter), or nothing.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString &name);
// "A4", "Letter", ...
QString PaperName(QPageSize::PageSizeId paper);
// The paper's width and height, portrait.
QSizeF PaperMm(QPageSize::PageSizeId paper);
// "A4, Letter, Legal, A3": the names for a message.
QString PaperNames();
