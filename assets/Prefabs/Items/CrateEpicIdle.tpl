# The idle look of a pickup: a purple crate.
object CrateEpicIdle
  object Look rotation=0,20,0 scale=0.6,0.6,0.6
    component MeshRenderer mesh=box color=#A050DC
