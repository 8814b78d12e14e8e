#include "weblink/HomePageLink.h"

void HomePageLink::follow(QWidget *)
{
}
