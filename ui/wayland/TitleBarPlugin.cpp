#include "FixedSizeTitleBar.h"

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

#include <QLoggingCategory>

namespace
{

// Quiet unless asked for (QT_LOGGING_RULES="pondrel.titlebar.debug=true").
Q_LOGGING_CATEGORY(titleBarLog, "pondrel.titlebar", QtInfoMsg)

// Found by Qt in the program's own plugin folder under the key "pondrel" (title-bar.json).
class TitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "title-bar.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &,
                                                        const QStringList &) override
    {
        // Says which title bar a window got, for the check that runs the program on Wayland.
        qCDebug(titleBarLog, "title bar with minimise and close only");
        return new FixedSizeTitleBar;
    }
};

} // namespace

#include "TitleBarPlugin.moc"
