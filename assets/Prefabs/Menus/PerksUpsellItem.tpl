# One perk offer of the perk upsell: the perk's icon and level, its name and
# buff, and the purchase button with its price (or the bought mark).
object PerksUpsellItem
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component UiImage sprite=UI/panel color=#1B2430E6 raycastTarget=false
  component UIPopScale
  component CMenuEntryUpsellItemButton
    PerkIcon=@Icon
    PerkText=@Text
    PerkCost=@Purchase/Cost/Amount
    PerkLevel=@Level/Value
    PurchaseButton=@Purchase
    CostPanel=@Purchase/Cost
    PurchasedPanel=@Purchase/Bought
    AppearFx=@AppearFx
    BuyFx=@BuyFx
  object Icon
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=110,110
    component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
  object Level
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-136 sizeDelta=200,34
    object Label
      component RectTransform anchorMin=0,0 anchorMax=0.6,1 sizeDelta=0,0
      component UiText text="@Menus/Level" fontSize=24 minFontSize=16 color=#A0A8B0FF wrap=false
    object Value
      component RectTransform anchorMin=0.6,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=24 font=DejaVuSans-Bold color=#FFD933FF wrap=false
  object Text
    component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-30 sizeDelta=-20,-290
    component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF
  object Purchase
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=200,88
    component UiImage sprite=UI/button color=#4DE64DFF
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Cost
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Coin
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=20,0 sizeDelta=-60,0
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#101418FF wrap=false
    object Bought active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Bought" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF wrap=false
  object AppearFx
    component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=20 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=40 startColor=#FFD933
  object BuyFx
    component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=30 startLifetime=0.3,0.6 startSpeed=60,140 startSize=3,8 shape=sphere shapeRadius=40 startColor=#4DE64D
