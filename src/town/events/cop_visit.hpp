#pragma once

#include "core/records.hpp"
#include "road/bosses/cop_car.hpp"

namespace pellvane::town {

class Visit;

/// The cop catches up with a busted truck: he tears through the street and over whoever is in it, takes the
/// contraband, has his say and drives on. The town is idle again, and this removes itself, once he has gone.
class CopVisit : public Group {
public:
    CopVisit(Group& parent, Visit& visit, QuestKind offence);

private:
    void sound_the_approach();
    void add_car();
    void tear_in();
    void pull_up();
    void seize_package();
    void speak();
    void drive_on();

    Visit& visit_;
    QuestKind offence_;
    Ref<CopCar> car_;
    Ref<Truck> body_;
    Handle running_over_;
};

}  // namespace pellvane::town
