#include "ShaftEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"

#include <cmath>

QString ShaftValuesProblem(const TY_Shaft& values)
{
    // Infinity would be written to the data file as a text no read accepts.
    const struct {
        Single value;
        const char* name;
    } fields[] = {{values.d, "diameter d"}, {values.a, "a"}, {values.b, "b"}, {values.l, "l"}};
    for (const auto& field : fields)
        if (!std::isfinite(field.value))
            return QStringLiteral("The shaft's %1 is not a number.").arg(QString::fromLatin1(field.name));
    return QString();
}

bool StoreShaftValues(const TY_Shaft& values)
{
    const QString problem = ShaftValuesProblem(values);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(QStringLiteral("Shaft data changes"));
    Project.RudderData.Shaft = values;
    return true;
}
