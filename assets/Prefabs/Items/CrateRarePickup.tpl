# A pickup the endless special-pickup slots spawn, with its trigger volume and idle look.
object CrateRarePickup tag=pickup
  component SphereCollider isTrigger=true radius=0.5
  component CTriggerPickup Type=9 IdleFx=CrateRareIdle
