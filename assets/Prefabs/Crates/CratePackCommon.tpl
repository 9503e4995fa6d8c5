# A common shipment in the skateshop: a container whose two doors swing out.
object CratePackCommon
  component CMenuCrateObject Left=@Left Right=@Right Main=@Main
  component UITween
    record Move Description="drop in" MoveType=1 From=4 Time=0.7 EaseType=easeOutBounce Is3DModel=true
  object Main
    component CContainer
    object Body position=0,0.9,0 scale=2.4,1.8,1.6
      component MeshRenderer mesh=box color=#95A5A6
  object Left position=-1.2,0.9,-0.82
    component CContainer
    component UITween
      record Rotate Description="left door" RotateType=1 From=0 Time=0.6 EaseType=easeOutBack
    object Door position=0.6,0,0 scale=1.2,1.8,0.06
      component MeshRenderer mesh=box color=#D0D3D4
  object Right position=1.2,0.9,-0.82
    component CContainer
    component UITween
      record Rotate Description="right door" RotateType=1 From=0 Time=0.6 EaseType=easeOutBack
    object Door position=-0.6,0,0 scale=1.2,1.8,0.06
      component MeshRenderer mesh=box color=#D0D3D4
