# A rare shipment in the skateshop: three crates stacked, the two below
# opening their fronts as doors that swing out.
object CratePackRare scale=0.85,0.85,0.85
  component CMenuCrateObject Left=@Left Right=@Right Main=@Main
  component UITween
    record Move Description="drop in" MoveType=1 From=4 Time=0.7 EaseType=easeOutBounce Is3DModel=true
  object Main
    component CContainer
    object Body
      component MeshRenderer mesh=Models/Kit/ShipmentRareStack texture=Textures/Kit/PaletteStreets
  object Left position=-1.2,0.45,-0.82
    component CContainer
    component UITween
      record Rotate Description="left door" RotateType=1 From=0 Time=0.6 EaseType=easeOutBack
    object Door
      component MeshRenderer mesh=Models/Kit/ShipmentRareDoor texture=Textures/Kit/PaletteStreets
  object Right position=1.2,0.45,-0.82
    component CContainer
    component UITween
      record Rotate Description="right door" RotateType=1 From=0 Time=0.6 EaseType=easeOutBack
    object Door rotation=0,180,0
      component MeshRenderer mesh=Models/Kit/ShipmentRareDoor texture=Textures/Kit/PaletteStreets
